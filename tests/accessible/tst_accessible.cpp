// What a screen reader finds in each window. Every control the clerk can reach is
// named by its caption or by the label that stands by it, and has the role that says
// what it is; the result boxes and the default error box are alerts carrying their text.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QtTest>

#include "support/guitest.h"

namespace {

// The name a screen reader speaks for a caption: a lone "&" marks a mnemonic and is
// not spoken, "&&" is one "&".
QString spoken(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (++i == caption.size()) break;
        }
        text += caption[i];
    }
    return text;
}

void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& all) {
    if (!node) return;
    all << node;
    for (int i = 0; i < node->childCount(); ++i) collect(node->child(i), all);
}

QList<QAccessibleInterface*> treeOf(QObject* object) {
    QList<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(object), all);
    return all;
}

QWidget* widgetOf(QAccessibleInterface* node) { return qobject_cast<QWidget*>(node->object()); }

// A control the clerk can reach now: shown, enabled and taking the focus itself
// (a control that passes its focus on to another is reached as that other one).
bool reachable(QWidget* w) {
    return w && !w->isWindow() && w->isVisible() && w->isEnabled() &&
           w->focusPolicy() != Qt::NoFocus && !w->focusProxy();
}

// The labels standing by the fields and combo boxes: control -> label.
const QHash<QString, QString> kLabels = {
    // Verification window.
    {QStringLiteral("cxme_jmbg"), QStringLiteral("cxLabel1")},
    {QStringLiteral("cxme_pib"), QStringLiteral("cxLabel3")},
    {QStringLiteral("cxme_ZR"), QStringLiteral("cxLabel4")},
    {QStringLiteral("cxme_mod97"), QStringLiteral("cxLabel2")},
    // Calculation window.
    {QStringLiteral("cxcb_sudija"), QStringLiteral("cxLabel1")},
    {QStringLiteral("cxme_Predmet"), QStringLiteral("cxLabel2")},
    {QStringLiteral("cxme_god"), QStringLiteral("cxLabel3")},
    {QStringLiteral("cxTx_rez_kn"), QStringLiteral("cxLabel6")},
    {QStringLiteral("cxme_predmet_dun"), QStringLiteral("cxLabel4")},
    {QStringLiteral("cxme_god_dun"), QStringLiteral("cxLabel5")},
    {QStringLiteral("cxTx_rez_dun"), QStringLiteral("cxLabel8")},
    {QStringLiteral("cxme_broj"), QStringLiteral("cxLabel12")},
    {QStringLiteral("cxTx_rez"), QStringLiteral("cxLabel10")},
};

// Controls that no label stands by, and the visible text that names them; the
// emblem shows no text at all.
const QHash<QString, QString> kOwnNames = {
    {QStringLiteral("cxImage1"), QStringLiteral("Grb Republike Srbije")},
    {QStringLiteral("cxcb_grad"), QStringLiteral("Grad - Opština")},  // its placeholder item
    {QStringLiteral("Memo1"), QStringLiteral("O Programu")},          // its window's caption
};

QAccessible::Role expectedRole(QWidget* w) {
    if (qobject_cast<QAbstractButton*>(w)) return QAccessible::Button;
    if (qobject_cast<QTabBar*>(w)) return QAccessible::PageTabList;
    if (qobject_cast<QComboBox*>(w)) return QAccessible::ComboBox;
    if (qobject_cast<TcxImage*>(w)) return QAccessible::Graphic;
    return QAccessible::EditableText;
}

// What is wrong with how the reachable control `node` is announced; empty when nothing.
QString problemWith(QAccessibleInterface* node) {
    QWidget* w = widgetOf(node);
    const QString id = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                       w->objectName();
    const QString name = node->text(QAccessible::Name);
    if (name.isEmpty()) return id + QStringLiteral(": no name");
    if (node->role() != expectedRole(w))
        return id + QStringLiteral(": role %1").arg(int(node->role()));

    QString expected;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        expected = spoken(button->text());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        expected = spoken(tabs->tabText(tabs->currentIndex()));
    } else if (kLabels.contains(w->objectName())) {
        auto* label = w->parentWidget()->findChild<QLabel*>(kLabels[w->objectName()],
                                                            Qt::FindDirectChildrenOnly);
        if (!label) return id + QStringLiteral(": its label is missing");
        bool related = false;
        for (const auto& [other, relation] : node->relations(QAccessible::Label))
            related = related || other->object() == label;
        if (!related) return id + QStringLiteral(": not labelled by ") + label->objectName();
        expected = label->text();
    } else if (kOwnNames.contains(w->objectName())) {
        expected = kOwnNames[w->objectName()];
    } else {
        return id + QStringLiteral(": a control this test does not know, named \"%1\"").arg(name);
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Its list, a window of its own once opened, is announced under the same name.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo->view());
        const QString listName = list ? list->text(QAccessible::Name) : QString();
        if (listName != expected)
            return id + QStringLiteral(": its list named \"%1\" instead of \"%2\"")
                            .arg(listName, expected);
#ifdef Q_OS_UNIX
        // Qt names a combo box by its current text here, whatever it was given: a
        // labelled one reaches the screen reader through the relation checked above,
        // another by the name it was given, which is what Qt names it by on Windows.
        if (!kLabels.contains(w->objectName())) {
            if (w->accessibleName() != expected)
                return id + QStringLiteral(": given the name \"%1\" instead of \"%2\"")
                                .arg(w->accessibleName(), expected);
        }
        return {};
#endif
    }
    if (name != expected)
        return id + QStringLiteral(": named \"%1\" instead of \"%2\"").arg(name, expected);
    return {};
}

// Clicks the tab `index` of `tabs` as the clerk does.
void clickTab(QTabBar* tabs, int index) {
    QWidget* top = tabs->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      tabs->mapTo(top, tabs->tabRect(index).center()));
}

// The problems of every control reachable on the page now shown, and of the page tabs
// and menu entries, which Qt announces as parts of the tab bar and the menu bar.
QStringList problemsShown(TForm* form) {
    QStringList problems;
    for (QAccessibleInterface* node : treeOf(form)) {
        QWidget* w = widgetOf(node);
        if (reachable(w)) {
            if (QString p = problemWith(node); !p.isEmpty()) problems << p;
        }
        if (node->role() == QAccessible::PageTabList) {
            auto* tabs = qobject_cast<QTabBar*>(w);
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* tab = node->child(i);
                if (tab->role() != QAccessible::PageTab) continue;  // the scroll buttons
                if (tab->text(QAccessible::Name) != spoken(tabs->tabText(i)))
                    problems << QStringLiteral("tab %1: named \"%2\"")
                                    .arg(tabs->tabText(i), tab->text(QAccessible::Name));
            }
        }
        if (auto* action = qobject_cast<QAction*>(node->object());
            action && node->role() == QAccessible::MenuItem &&
            node->text(QAccessible::Name) != action->property("caption").toString())
            problems << QStringLiteral("menu entry \"%1\": named \"%2\"")
                            .arg(action->property("caption").toString(),
                                 node->text(QAccessible::Name));
    }
    return problems;
}

}  // namespace

class TestAccessible : public QObject {
    Q_OBJECT

    TForm* form(const QString& name) {
        for (TForm* f : Application->Forms())
            if (f->objectName() == name) return f;
        return nullptr;
    }

private slots:
    void initTestCase() {
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
    }

    // Every page of every window, shown by a click on its tab.
    void everyControlNamed_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "frmGlavni";
        QTest::newRow("verification") << "frmProvera";
        QTest::newRow("calculation") << "frmracun";
        QTest::newRow("about") << "frmAbout";
    }
    void everyControlNamed() {
        QFETCH(QString, window);
        TForm* f = form(window);
        QVERIFY(f);
        QVERIFY(guitest::showAndActivate(f));
        QStringList problems;
        auto* tabs = f->findChild<QTabBar*>();
        for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
            if (tabs) {
                clickTab(tabs, page);
                QTRY_COMPARE(tabs->currentIndex(), page);
            }
            problems << problemsShown(f);
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        f->Close();
    }

    // A combo box's list, once opened, is announced under the combo box's name.
    void openedListNamed() {
        QVERIFY(guitest::showAndActivate(frmracun));
        clickTab(frmracun->cxPageControl1->tabBar(), 0);
        guitest::click(frmracun->cxcb_sudija);
        QTest::keyClick(frmracun->cxcb_sudija, Qt::Key_F4);
        QTRY_VERIFY(frmracun->cxcb_sudija->view()->isVisible());
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(frmracun->cxcb_sudija->view());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), frmracun->cxLabel1->text());
        QTest::keyClick(frmracun->cxcb_sudija->view(), Qt::Key_Escape);
        QTRY_VERIFY(!frmracun->cxcb_sudija->view()->isVisible());
        frmracun->Close();
    }

    void emblemIsPicture() {
        QAccessibleInterface* emblem = QAccessible::queryAccessibleInterface(frmGlavni->cxImage1);
        QCOMPARE(emblem->role(), QAccessible::Graphic);
        QCOMPARE(emblem->text(QAccessible::Name), QStringLiteral("Grb Republike Srbije"));
        QVERIFY(emblem->text(QAccessible::Description).size() > 20);
        QAccessibleImageInterface* image = emblem->imageInterface();
        QVERIFY(image);
        QCOMPARE(image->imageDescription(), emblem->text(QAccessible::Description));
        QCOMPARE(image->imageSize(), frmGlavni->cxImage1->pictureRect().size());
    }

    // A result field is read-only; its value is the reference it holds and its
    // description the labels that explain the reference's form.
    void resultFieldHoldsReference() {
        QVERIFY(guitest::showAndActivate(frmracun));
        clickTab(frmracun->cxPageControl1->tabBar(), 2);
        QTRY_VERIFY(frmracun->bIzracunaj->isVisible());
        guitest::click(frmracun->bIzracunaj);
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(frmracun->cxTx_rez);
        QCOMPARE(result->text(QAccessible::Value),
                 QStringLiteral("97-98") + QStringLiteral("0").repeated(20));
        QVERIFY(result->state().readOnly);
        QCOMPARE(result->text(QAccessible::Description), frmracun->cxLabel11->text());
        QAccessibleInterface* department = QAccessible::queryAccessibleInterface(frmracun->cxTx_rez_dun);
        QCOMPARE(department->text(QAccessible::Description),
                 frmracun->cxLabel9->text() + QLatin1Char('\n') + frmracun->cxLabel13->text());
        frmracun->Close();
    }

    // The boxes as really shown after a click on "Proveri": an alert named by its
    // caption, whose value and text label are the message, with a named OK button.
    void boxesAreAlerts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::newRow("information") << 0 << "1234567890125" << "Information" << "Ispravan JMBG";
        QTest::newRow("error") << 0 << "1234567890123" << "Error" << "Neispravan JMBG";
        QTest::newRow("default error box") << 3 << "" << "Kontrolni Broj"
                                           << "'''' is not a valid integer value.";
    }
    void boxesAreAlerts() {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QVERIFY(guitest::showAndActivate(frmProvera));
        clickTab(frmProvera->cxPageControl1->tabBar(), page);
        TcxMaskEdit* fields[] = {frmProvera->cxme_jmbg, frmProvera->cxme_pib,
                                 frmProvera->cxme_ZR, frmProvera->cxme_mod97};
        TButton* buttons[] = {frmProvera->bJMBG, frmProvera->bPIB, frmProvera->bZR,
                              frmProvera->bm97};
        QTRY_VERIFY(fields[page]->isVisible());
        guitest::click(fields[page]);
        QTest::keyClicks(fields[page], typed);

        struct Seen {
            bool shown = false;
            QAccessible::Role role = QAccessible::NoRole;
            QString name, value, label, ok;
        } seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.shown = true;
            QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
            seen.role = alert->role();
            seen.name = alert->text(QAccessible::Name);
            seen.value = alert->text(QAccessible::Value);
            for (QAccessibleInterface* node : treeOf(box)) {
                if (node->role() == QAccessible::StaticText) seen.label = node->text(QAccessible::Name);
                if (node->role() == QAccessible::Button) seen.ok = node->text(QAccessible::Name);
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QTimer::singleShot(5000, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        guitest::click(buttons[page]);
        QTRY_VERIFY(seen.shown);
        QCOMPARE(seen.role, QAccessible::AlertMessage);
        QCOMPARE(seen.name, caption);
        QCOMPARE(seen.value, message);
        QCOMPARE(seen.label, message);
        QCOMPARE(seen.ok, QStringLiteral("OK"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        frmProvera->Close();
    }
};

KB_GUI_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
