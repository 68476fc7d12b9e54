// The calculation window, driven as a clerk drives it: clicks through the window,
// typing into the fields, boxes observed through the recorder.

#include <QClipboard>
#include <QTabBar>
#include <QTest>

#include "support/guitest.h"
#include "ui/uAbout.h"
#include "ui/uGlavni.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

namespace {

// Exercises the calculation window through clicks and typing, with message boxes caught by
// recorders. Helpers in the anonymous namespace pick a tab by clicking its tab rectangle, type
// over a field after Ctrl+A, and fill and compute one tab; result reads that tab's read-only
// output. The enum values are the tab indexes, and selectTab checks the index after each click, so
// the enum order must match the page order. All tests share one window shown once in initTestCase,
// and no test resets it, so each test either starts by computing or relies on what earlier tests
// left. Each test that checks boxes creates its own recorder, so only boxes raised after that
// point are compared.
enum Tab { Court, Department, Free };

// The messages contain a carriage return between the two parts and must match the box text
// exactly.
const QString kNoJudge = QStringLiteral("Greška !!!\r Niste izabrali sudiju");
const QString kNoMunicipality = QStringLiteral("Greška !!!\r Niste izabrali Grad - Opštinu");

// Clicks a point of `w` through its window.
void clickAt(QWidget* w, QPoint at) {
    QWidget* top = w->window();
    // Mapping to the top-level window and clicking through its handle makes the click hit-test
    // like a real one, so whatever widget lies at that point receives it.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, at));
}

void selectTab(Tab tab) {
    QTabBar* bar = frmracun->cxPageControl1->tabBar();
    clickAt(bar, bar->tabRect(tab).center());
    QCOMPARE(frmracun->cxPageControl1->currentIndex(), int(tab));
}

// Clicks into a field or combo box, selects its whole text and types over it; an
// empty `text` deletes what was there.
void typeInto(QWidget* w, const QString& text) {
    guitest::click(w);
    // A combo box passes focus to its inner editor, so focus may be on a child of the clicked
    // widget rather than the widget itself.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target == w || target->parentWidget() == w);
    // Ctrl+A selects everything, so typed text replaces the old content; an empty text takes one
    // Backspace to clear the selection.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Backspace);
    else
        QTest::keyClicks(target, text);
}

bool focusIsOn(QWidget* w) {
    QWidget* f = frmracun->focusWidget();
    // Counts focus on a combo's inner editor as focus on the combo, matching typeInto.
    return f && (f == w || f->parentWidget() == w);
}

// Fills a tab as the clerk does and clicks its "Izračunaj". On the court and
// department tabs `choice` is typed into the combo box; on the free tab `number` is
// the whole input.
void compute(Tab tab, const QString& choice, const QString& number, const QString& year) {
    // Each tab has its own fields and button; the free tab has no choice or year, so those
    // arguments are ignored there.
    Tfrmracun* f = frmracun;
    selectTab(tab);
    switch (tab) {
    case Court:
        typeInto(f->cxcb_sudija, choice);
        typeInto(f->cxme_Predmet, number);
        typeInto(f->cxme_god, year);
        guitest::click(f->bRacunajKN);
        break;
    case Department:
        typeInto(f->cxcb_grad, choice);
        typeInto(f->cxme_predmet_dun, number);
        typeInto(f->cxme_god_dun, year);
        guitest::click(f->bracunajdun);
        break;
    case Free:
        typeInto(f->cxme_broj, number);
        guitest::click(f->bIzracunaj);
        break;
    }
}

QString result(Tab tab) {
    switch (tab) {
    case Court: return frmracun->cxTx_rez_kn->text();
    case Department: return frmracun->cxTx_rez_dun->text();
    case Free: return frmracun->cxTx_rez->text();
    }
    // Unreachable for valid enum values; it keeps every path returning a value.
    return {};
}

}  // namespace

class TestRacun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
        QVERIFY(guitest::showAndActivate(frmracun));
    }

    // Runs first: the window as it is shown for the first time.
    void initialState() {
        Tfrmracun* f = frmracun;
        QCOMPARE(f->cxPageControl1->activePage(), f->cxTabSheet1);
        QCOMPARE(f->focusWidget(), f->Button1);  // first in the keyboard order
        QCOMPARE(f->cxcb_sudija->text(), QStringLiteral("Sudija"));
        QCOMPARE(f->cxcb_sudija->itemIndex(), 0);
        QCOMPARE(f->cxcb_sudija->count(), 13);
        QCOMPARE(f->cxcb_grad->text(), QStringLiteral("Grad - Opština"));
        QCOMPARE(f->cxcb_grad->itemIndex(), 0);
        QCOMPARE(f->cxme_Predmet->text(), QStringLiteral("00000"));
        QCOMPARE(f->cxme_god_dun->text(), QStringLiteral("00"));
        // The free-number field starts as twenty zeros, its full width.
        QCOMPARE(f->cxme_broj->text(), QString(20, QLatin1Char('0')));
        for (QLineEdit* r : {static_cast<QLineEdit*>(f->cxTx_rez_kn), static_cast<QLineEdit*>(f->cxTx_rez_dun),
                             static_cast<QLineEdit*>(f->cxTx_rez)}) {
            // All three results show the placeholder until their button is first clicked.
            QCOMPARE(r->text(), QStringLiteral("97 - "));
            QVERIFY(r->isReadOnly());
        }
    }

    // Tab walks each page in its own order; the municipality combo comes last
    // although it stands right of the year.
    void keyboardOrder() {
        // Only the court and department pages are walked; the free page has a single field and is
        // not checked here.
        Tfrmracun* f = frmracun;
        const QList<QList<QWidget*>> pages = {
            {f->cxcb_sudija, f->cxme_Predmet, f->cxme_god, f->cxTx_rez_kn, f->bRacunajKN},
            {f->cxme_predmet_dun, f->cxme_god_dun, f->bracunajdun, f->cxTx_rez_dun, f->cxcb_grad},
        };
        for (int page = 0; page < pages.size(); ++page) {
            selectTab(Tab(page));
            guitest::click(pages[page].first());
            for (int i = 1; i < pages[page].size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY2(focusIsOn(pages[page][i]), qPrintable(pages[page][i]->objectName()));
            }
        }
    }

    void references_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("expected");

        // Each expected text is 97, the check digits and the body; on the court tab the body is
        // 116, the judge number, the case without leading zeros and the two-digit year, for
        // example 116, 3, 123, 14 gives 116312314.
        QTest::newRow("judge 3, 123/14") << int(Court) << "03" << "123" << "14" << "97-92-116312314";
        QTest::newRow("judge 11, one-digit year") << int(Court) << "11" << "4567" << "9" << "97-20-11611456709";
        QTest::newRow("judge 10, case 00250") << int(Court) << "10" << "00250" << "13" << "97-89-1161025013";
        QTest::newRow("check digits below 10") << int(Court) << "03" << "5" << "14" << "97-04-1163514";
        // Judge 1 + case 2345 and judge 12 + case 345 share a body.
        QTest::newRow("judge 1, case 2345") << int(Court) << "01" << "2345" << "14" << "97-49-1161234514";
        QTest::newRow("judge 12, case 345") << int(Court) << "12" << "345" << "14" << "97-49-1161234514";
        // An empty case and an all-zero case add nothing to the body: 116, 7, 14.
        QTest::newRow("empty case") << int(Court) << "07" << "" << "14" << "97-29-116714";
        QTest::newRow("all-zero case") << int(Court) << "07" << "00000" << "14" << "97-29-116714";
        QTest::newRow("judge 5, no name") << int(Court) << "05" << "1" << "14" << "97-54-1165114";
        QTest::newRow("judge 9, no name") << int(Court) << "09" << "1" << "14" << "97-82-1169114";

        // On the department tab the case is zero-padded to a width that depends on the
        // municipality: 7 digits after 026, 5 after 027, so 7 with year 5 becomes 0270000705.
        QTest::newRow("Sarovik 123/14") << int(Department) << "026" << "123" << "14" << "97-80-026000012314";
        QTest::newRow("Dun 123/14") << int(Department) << "027" << "123" << "14" << "97-68-0270012314";
        QTest::newRow("Dun 7/5") << int(Department) << "027" << "7" << "5" << "97-72-0270000705";

        QTest::newRow("free number") << int(Free) << "" << "1234567890" << "" << "97-921234567890";
        QTest::newRow("free leading zeros") << int(Free) << "" << "0001234567890" << "" << "97-920001234567890";
        // With an empty or all-zero number the check digits are 98, and the number's leading zeros
        // are kept in the body.
        QTest::newRow("free empty") << int(Free) << "" << "" << "" << "97-98";
        QTest::newRow("free twenty zeros") << int(Free) << "" << QString(20, QLatin1Char('0')) << ""
                                           << "97-98" + QString(20, QLatin1Char('0'));
        // Appending 00 gives 9223372036854775800, which still fits in a signed 64-bit integer; the
        // rows in numberTooLarge go past its maximum.
        QTest::newRow("free limit") << int(Free) << "" << "92233720368547758" << "" << "97-2792233720368547758";
        QTest::newRow("free nineteen zeros and 1") << int(Free) << "" << QString(19, QLatin1Char('0')) + "1"
                                                   << "" << "97-95" + QString(19, QLatin1Char('0')) + "1";
    }

    void references() {
        QFETCH(int, tab);
        QFETCH(QString, choice);
        QFETCH(QString, number);
        QFETCH(QString, year);
        QFETCH(QString, expected);
        // Created per row, so an empty list means this computation alone raised no box.
        platform::BoxRecorder boxes;
        compute(Tab(tab), choice, number, year);
        QCOMPARE(result(Tab(tab)), expected);
        QVERIFY(boxes.boxes.isEmpty());
    }

    // Case numbers and years are widened when the field is left; the free number
    // never is.
    void widenedOnLeaving() {
        Tfrmracun* f = frmracun;
        const struct {
            Tab tab;
            TcxMaskEdit* field;
            QString typed, left;
        } cases[] = {
            {Court, f->cxme_Predmet, "7", "00007"},
            {Court, f->cxme_Predmet, "", "00000"},
            {Court, f->cxme_god, "9", "09"},
            {Department, f->cxme_predmet_dun, "123", "00123"},
            {Department, f->cxme_god_dun, "", "00"},
            {Free, f->cxme_broj, "123", "123"},
        };
        for (const auto& c : cases) {
            selectTab(c.tab);
            typeInto(c.field, c.typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!c.field->hasFocus());
            QCOMPARE(c.field->text(), c.left);
        }
        // brojnula keeps the rightmost n characters and left-pads with zeros to n: 1234567 with 5
        // gives 34567, an empty string gives 00000.
        QCOMPARE(f->brojnula(QStringLiteral("1234567"), 5), QStringLiteral("34567"));
        QCOMPARE(f->brojnula(QString(), 5), QStringLiteral("00000"));
        QCOMPARE(f->brojnula(QStringLiteral("00250"), 5), QStringLiteral("00250"));
        QCOMPARE(f->brojnula(QStringLiteral("123"), 7), QStringLiteral("0000123"));
    }

    void missingChoice_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("message");
        QTest::newRow("judge placeholder") << int(Court) << "S" << kNoJudge;
        QTest::newRow("judge emptied") << int(Court) << "" << kNoJudge;
        QTest::newRow("judge bare 2") << int(Court) << "2" << kNoJudge;
        QTest::newRow("municipality placeholder") << int(Department) << "G" << kNoMunicipality;
        QTest::newRow("municipality emptied") << int(Department) << "" << kNoMunicipality;
        QTest::newRow("municipality bare 1") << int(Department) << "1" << kNoMunicipality;
    }

    void missingChoice() {
        QFETCH(int, tab);
        QFETCH(QString, choice);
        QFETCH(QString, message);
        const bool court = tab == Court;
        // A valid computation first replaces the placeholder, so the later comparison proves the
        // failed click left the old result untouched.
        compute(Tab(tab), court ? "03" : "026", "123", "14");
        const QString before = result(Tab(tab));
        QVERIFY(!before.startsWith(QStringLiteral("97 - ")));

        // Created after the valid computation so only the refused click's box is counted.
        platform::BoxRecorder boxes;
        TcxComboBox* combo = court ? frmracun->cxcb_sudija : frmracun->cxcb_grad;
        typeInto(combo, choice);
        guitest::click(court ? frmracun->bRacunajKN : frmracun->bracunajdun);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].kind, platform::BoxKind::Error);
        QCOMPARE(boxes.boxes[0].text, message);
        QCOMPARE(result(Tab(tab)), before);
        // After the error box, focus returns to the combo so the clerk can pick a valid entry.
        QVERIFY(focusIsOn(combo));
    }

    void numberTooLarge_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("quoted");
        // The error text quotes the digits with 00 appended: 92233720368547759 shows as
        // 9223372036854775900.
        QTest::newRow("first past the limit") << "92233720368547759" << "9223372036854775900";
        QTest::newRow("twenty digits") << "99999999999999999999" << "9999999999999999999900";
    }

    void numberTooLarge() {
        QFETCH(QString, number);
        QFETCH(QString, quoted);
        // A valid result is produced first so the failed computation can be seen to leave it in
        // place.
        compute(Free, {}, QStringLiteral("1234567890"), {});
        platform::BoxRecorder boxes;
        compute(Free, {}, number, {});
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].kind, platform::BoxKind::DefaultError);
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Kontrolni Broj"));
        QCOMPARE(boxes.boxes[0].text, "''" + quoted + "'' is not a valid integer value.");
        QCOMPARE(result(Free), QStringLiteral("97-921234567890"));
        QCOMPARE(frmracun->cxme_broj->text(), number);

        // The window goes on working.
        compute(Free, {}, QStringLiteral("5"), {});
        // A later valid number computes normally and adds no box, so the error left no lingering
        // state.
        QCOMPARE(result(Free), QStringLiteral("97-835"));
        QCOMPARE(boxes.boxes.size(), 1);
    }

    // A result stays until its own tab's button is clicked again, and a second click
    // with the same inputs writes the same text.
    void resultKeptAfterInputsChange() {
        Tfrmracun* f = frmracun;
        compute(Court, "03", "123", "14");
        compute(Department, "027", "7", "5");
        QCOMPARE(result(Court), QStringLiteral("97-92-116312314"));
        // Changing inputs and leaving fields does not recompute; only the tab's own button does.
        typeInto(f->cxme_predmet_dun, "999");
        typeInto(f->cxcb_grad, "026");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(result(Department), QStringLiteral("97-72-0270000705"));
        QCOMPARE(result(Court), QStringLiteral("97-92-116312314"));

        selectTab(Court);
        guitest::click(f->bRacunajKN);
        // Two clicks with unchanged inputs must produce the same text as the first computation.
        guitest::click(f->bRacunajKN);
        QCOMPARE(result(Court), QStringLiteral("97-92-116312314"));
    }

    // The clerk copies the reference out of the result field but cannot change it.
    void resultCopiedNotEdited() {
        compute(Free, {}, QStringLiteral("1234567890"), {});
        QApplication::clipboard()->clear();
        // The result field is read-only, so typing over it and pressing Delete change nothing.
        typeInto(frmracun->cxTx_rez, QStringLiteral("55"));
        QTest::keyClick(frmracun->cxTx_rez, Qt::Key_Delete);
        QCOMPARE(result(Free), QStringLiteral("97-921234567890"));
        QTest::keyClick(frmracun->cxTx_rez, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(frmracun->cxTx_rez, Qt::Key_C, Qt::ControlModifier);
        // The clipboard is cleared beforehand, so the copied text can only have come from the
        // result field.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("97-921234567890"));
    }

    // "Kraj" and the close box hide the window; opening it again from the main
    // window brings back the tab, the fields and the results where they were.
    void hideAndShowKeepsEverything() {
        Tfrmracun* f = frmracun;
        compute(Court, "11", "4567", "9");
        compute(Free, {}, QStringLiteral("42"), {});
        const QString broj = f->cxme_broj->text();
        const QString rez = result(Free);
        const QPoint where = f->pos();

        // Pass 0 hides with the "Kraj" button, pass 1 with the close box; both passes must leave
        // everything as the first computation set it.
        for (int way = 0; way < 2; ++way) {
            if (way == 0)
                guitest::click(f->Button1);
            else
                f->windowHandle()->close();
            QTRY_VERIFY(!f->isVisible());
            QVERIFY(frmGlavni->isVisible());
            frmGlavni->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frmGlavni));
            // The window is reopened from the main window's button, not shown directly, as a clerk
            // would do it.
            guitest::click(frmGlavni->bKontrloni);
            QVERIFY(QTest::qWaitForWindowActive(f));
            QCOMPARE(f->cxPageControl1->activePage(), f->cxTabSheet3);
            QCOMPARE(f->cxme_broj->text(), broj);
            QCOMPARE(result(Free), rez);
            QCOMPARE(result(Court), QStringLiteral("97-20-11611456709"));
            // The choice 11 typed into the judge combo selected item 11, and that selection
            // survives hiding.
            QCOMPARE(f->cxcb_sudija->itemIndex(), 11);
            QCOMPARE(f->cxme_god->text(), QStringLiteral("09"));
            // The window comes back at the position it had before it was hidden.
            QCOMPARE(f->pos(), where);
        }
    }
};

KB_GUI_TEST_MAIN(TestRacun)
#include "tst_racun.moc"
