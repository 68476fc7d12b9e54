// The start-up, the main window and the About window, driven as a clerk drives them:
// clicks and menu choices through the window, the close box, the message loop.

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "support/guitest.h"

namespace {

// How a window is asked for: a button of the main window or an entry of its menu.
struct Opener {
    QString button;  // object name of the button, or empty
    QString item;    // object name of the menu entry, or empty
};

TForm* windowNamed(const QString& name) {
    for (TForm* form : Application->Forms())
        if (form->objectName() == name) return form;
    return nullptr;
}

void open(const Opener& how) {
    if (!how.button.isEmpty()) {
        guitest::click(frmGlavni->findChild<TButton*>(how.button));
        return;
    }
    auto* item = frmGlavni->findChild<TMenuItem*>(how.item);
    auto* menu = qobject_cast<QMenu*>(item->parent());
    QVERIFY(menu);
    QVERIFY(guitest::chooseMenuItem(menu, item));
}

}  // namespace

class TestGlavni : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::BoxRecorder> rec;

private slots:
    void init() {
        rec = std::make_unique<platform::BoxRecorder>();
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
    }
    void cleanup() {
        QVERIFY2(rec->boxes.isEmpty(), "no test here expects a box");
        Application->DestroyForms();
        rec.reset();
    }

    // Four windows created in order, the first the main one; only it is shown, with
    // "Provera" focused; the others stay hidden until asked for.
    void startUp() {
        const std::vector<TForm*> expected = {frmGlavni, frmProvera, frmracun, frmAbout};
        QCOMPARE(Application->Forms(), expected);
        QCOMPARE(Application->MainForm(), frmGlavni);
        QCOMPARE(frmGlavni->caption(), QStringLiteral("Prekršajni sud u Kalnoru KB"));
        QCOMPARE(frmAbout->caption(), QStringLiteral("O Programu"));
        QVERIFY(frmGlavni->isVisible());
        QVERIFY(!frmProvera->isVisible() && !frmracun->isVisible() && !frmAbout->isVisible());
        QCOMPARE(frmGlavni->focusWidget(), frmGlavni->bProvera);
        QVERIFY(!frmGlavni->windowIcon().isNull());
        // Centred on the desktop.
        const QRect desktop = frmGlavni->screen()->virtualGeometry();
        const QPoint offset = frmGlavni->frameGeometry().center() - desktop.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, "main window not centred");
    }

    // Client sizes and the places of the controls, in pixels at 96 per inch.
    void layout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("main client") << "frmGlavni" << "" << QRect(0, 0, 465, 230);
        QTest::newRow("Provera") << "frmGlavni" << "bProvera" << QRect(207, 118, 225, 25);
        QTest::newRow("Kontrolni broj") << "frmGlavni" << "bKontrloni" << QRect(207, 149, 225, 25);
        QTest::newRow("Kraj rada") << "frmGlavni" << "bkraj" << QRect(207, 180, 225, 25);
        QTest::newRow("emblem") << "frmGlavni" << "cxImage1" << QRect(8, 31, 177, 174);
        QTest::newRow("About client") << "frmAbout" << "" << QRect(0, 0, 314, 184);
        QTest::newRow("Zatvori") << "frmAbout" << "frmAbout" << QRect(231, 151, 75, 25);
        QTest::newRow("memo") << "frmAbout" << "Memo1" << QRect(8, 8, 298, 137);
    }
    void layout() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        TForm* form = windowNamed(window);
        QVERIFY(form);
        form->ensureControls();  // a secondary window makes them when first shown
        if (control.isEmpty()) {
            QCOMPARE(form->clientSize(), geometry.size());
            QCOMPARE(form->client()->size(), geometry.size());
        } else {
            auto* w = form->findChild<QWidget*>(control);
            QVERIFY(w);
            QCOMPARE(w->geometry(), geometry);
            QCOMPARE(w->parentWidget(), form->client());
        }
    }

    // The two large captions start where the table puts them, one under the other,
    // each wide enough for its whole text.
    void courtLabels() {
        for (auto [label, top] : {std::pair{frmGlavni->cxLabel2, 31}, {frmGlavni->cxLabel1, 61}}) {
            QCOMPARE(label->pos(), QPoint(207, top));
            QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(platform::cellHeight(label->font()), 25);
            QVERIFY(label->width() >= label->sizeHint().width());
        }
        QCOMPARE(frmGlavni->cxLabel1->text(), QStringLiteral("Prekršajni sud u Kalnoru"));
        QCOMPARE(frmGlavni->cxLabel2->text(), QStringLiteral("Republika Srbija"));
    }

    // The About text, line by line.
    void aboutText() {
        frmAbout->ensureControls();  // made when the window is first shown
        QCOMPARE(frmAbout->Memo1->lines(),
                 (QStringList{"Program za izračunavanje kontrolnog broja", "kao i za proveru",
                              " JMBG, PIB ,Žiro- računa i kontrolnog broja", "", "Autor",
                              "Marko Petrović", "IT Služba Prekršajni sud u Kalnoru", "",
                              "verzija 1.0.0.2"}));
        QVERIFY(!frmAbout->Memo1->isReadOnly());
    }

    // Each button and menu entry shows its window beside the main one; asking again
    // brings the same window to the front and creates nothing.
    void opensWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::newRow("button Provera") << "frmProvera" << "bProvera" << "";
        QTest::newRow("menu Provera") << "frmProvera" << "" << "Pro1";
        QTest::newRow("button Kontrolni broj") << "frmracun" << "bKontrloni" << "";
        QTest::newRow("menu Računanje kontrolnog broja")
            << "frmracun" << "" << "Raunanjekontrolnogbroja1";
        QTest::newRow("menu O Programu") << "frmAbout" << "" << "OProgramu1";
    }
    void opensWindow() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        TForm* form = windowNamed(window);
        open({button, item});
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(frmGlavni->isVisible());

        // The main window stays usable; asking again only brings the window back.
        QVERIFY(guitest::showAndActivate(frmGlavni));
        const QPoint place = form->pos();
        open({button, item});
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(Application->Forms().size(), size_t(4));
        QCOMPARE(windowNamed(window), form);
        QCOMPARE(form->pos(), place);
        // It belongs to the main window: no task-bar button of its own.
        QCOMPARE(form->windowHandle()->transientParent(), frmGlavni->windowHandle());
    }

    // The About window hides on "Zatvori" or its close box; shown again it is where the
    // clerk left it, with the text as edited, and "Zatvori" has the focus.
    void aboutHidesAndComesBack_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Zatvori") << false;
        QTest::newRow("close box") << true;
    }
    void aboutHidesAndComesBack() {
        QFETCH(bool, closeBox);
        open({{}, QStringLiteral("OProgramu1")});
        QVERIFY(QTest::qWaitForWindowActive(frmAbout));
        QCOMPARE(frmAbout->focusWidget(), frmAbout->frmAbout);
        const QPoint centre = frmAbout->frameGeometry().center();
        const QPoint mainCentre = frmGlavni->frameGeometry().center();
        QVERIFY(qAbs(centre.x() - mainCentre.x()) <= 1 && qAbs(centre.y() - mainCentre.y()) <= 1);

        frmAbout->move(frmAbout->pos() + QPoint(40, 30));
        const QPoint moved = frmAbout->pos();
        guitest::click(frmAbout->Memo1);
        QTest::keyClick(frmAbout->Memo1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(frmAbout->Memo1, "!");
        frmAbout->frmAbout->setFocus();
        if (closeBox)
            frmAbout->windowHandle()->close();
        else
            guitest::click(frmAbout->frmAbout);
        QVERIFY(!frmAbout->isVisible());
        QVERIFY(frmGlavni->isVisible());
        QCOMPARE(Application->Forms().size(), size_t(4));

        QVERIFY(guitest::showAndActivate(frmGlavni));
        open({{}, QStringLiteral("OProgramu1")});
        QVERIFY(QTest::qWaitForWindowActive(frmAbout));
        QCOMPARE(frmAbout->pos(), moved);
        QCOMPARE(frmAbout->Memo1->lines().last(), QStringLiteral("verzija 1.0.0.2!"));
        QCOMPARE(frmAbout->focusWidget(), frmAbout->frmAbout);
    }

    // The first and fourth entries of "Program" carry no text and do nothing.
    void emptyMenuEntries() {
        const QList<QAction*> entries = frmGlavni->Program1->actions();
        QCOMPARE(entries.size(), 5);
        for (int i : {0, 3}) {
            QVERIFY(entries[i]->text().isEmpty());
            QVERIFY(!entries[i]->isSeparator());
            QVERIFY(guitest::chooseMenuItem(frmGlavni->Program1, entries[i]));
        }
        for (TForm* form : Application->Forms()) QCOMPARE(form->isVisible(), form == frmGlavni);
        QVERIFY(!Application->Terminated());
    }

    // Maximising enlarges the frame; the controls stay where they were.
    void maximise() {
        const QRect button = frmGlavni->bProvera->geometry();
        const QSize normal = frmGlavni->size();
        frmGlavni->showMaximized();
        QTRY_VERIFY(frmGlavni->width() > normal.width());
        QCOMPARE(frmGlavni->bProvera->geometry(), button);
        QCOMPARE(frmGlavni->cxImage1->geometry(), QRect(8, 31, 177, 174));
        frmGlavni->showNormal();
        QTRY_COMPARE(frmGlavni->size(), normal);
    }

    // "Kraj rada", "Kraj Rada" and the close box end the message loop at once, with
    // the other windows open.
    void endsProgram_data() {
        QTest::addColumn<int>("road");
        QTest::newRow("button Kraj rada") << 0;
        QTest::newRow("menu Kraj Rada") << 1;
        QTest::newRow("close box") << 2;
    }
    void endsProgram() {
        QFETCH(int, road);
        frmProvera->Show();
        frmracun->Show();
        frmAbout->Show();
        bool timedOut = false;
        QTimer::singleShot(0, frmGlavni, [road] {
            QVERIFY(guitest::showAndActivate(frmGlavni));
            switch (road) {
            case 0: guitest::click(frmGlavni->bkraj); break;
            case 1: QVERIFY(guitest::chooseMenuItem(frmGlavni->Program1, frmGlavni->KrajRada1)); break;
            default: frmGlavni->windowHandle()->close(); break;
            }
        });
        QTimer::singleShot(5000, Application, [&timedOut] {
            timedOut = true;
            Application->quit();
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!timedOut);
        QVERIFY(Application->Terminated());
        QVERIFY(!frmGlavni->isVisible());
    }
};

KB_GUI_TEST_MAIN(TestGlavni)
#include "tst_glavni.moc"
