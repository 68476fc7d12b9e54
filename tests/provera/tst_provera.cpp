// The verification window, driven through real mouse and key events.

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "support/guitest.h"

using platform::BoxKind;

// Drives the verification window only through real clicks and key presses on the offscreen
// display, opening it each time via the main window's button the way a clerk would. A recorder
// created once before any test captures every message box, and the tests compare the recorded
// kinds and texts instead of letting a box block the run. Every test starts from the window hidden
// and then shown again, with the recorder emptied after the reopening, so each test sees only the
// boxes its own actions raise. Data-driven tests cover the four pages (JMBG, PIB, account,
// reference), the keyboard order, the account reformatting on leaving the field, validation
// errors, and keeping or emptying fields across hide and show. The metatype declaration lets
// BoxKind be a QTest data column.
Q_DECLARE_METATYPE(platform::BoxKind)

class TestProvera : public QObject {
    Q_OBJECT

    // Lives for the whole run: no box may ever block the offscreen test.
    std::unique_ptr<platform::BoxRecorder> rec;

    // All tests reach the window through this accessor, which returns the program's global
    // instance, so state carries over between tests except what init resets.
    TfrmProvera* f() const { return frmProvera; }

    // Looks a child up by object name; a missing name aborts the whole run with qFatal instead of
    // failing one test, because every later step would dereference it.
    template <class T>
    T* control(const QString& name) const {
        T* w = f()->findChild<T*>(name);
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }

    // Clicks the tab of page `index` through the window.
    void choosePage(int index) {
        // The tab rectangle is in tab-bar coordinates; mapping its centre into the window lets the
        // click go through the window handle and hit-test like a real mouse.
        QTabBar* bar = f()->cxPageControl1->tabBar();
        const QPoint at = bar->mapTo(f(), bar->tabRect(index).center());
        QTest::mouseClick(f()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Keys go to whatever widget has focus, so the caller must click the field first; typing into
    // an unfocused window sends them elsewhere.
    void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

    // "Provera" on the main window, as the clerk opens the window.
    void openFromMainWindow() {
        // The main window must be shown and active before its button is clicked; the click is
        // meant to raise the verification window as the active window, and both waits keep later
        // focus checks from racing window activation.
        QVERIFY(guitest::showAndActivate(frmGlavni));
        QTRY_COMPARE(QApplication::activeWindow(), frmGlavni);
        guitest::click(frmGlavni->bProvera);
        QVERIFY(QTest::qWaitForWindowActive(f()));
        QTRY_COMPARE(QApplication::activeWindow(), f());
    }

    QStringList boxTexts() const {
        QStringList texts;
        for (const auto& b : rec->boxes) texts << b.text;
        return texts;
    }

private slots:
    // The recorder is created before the program starts, so no box raised while starting or
    // showing the main form can block the offscreen run.
    void initTestCase() {
        rec = std::make_unique<platform::BoxRecorder>();
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
    }

    // Every test starts from a freshly shown window (which empties the fields).
    void init() {
        // Hiding first makes the next opening a fresh showing, which empties the fields; if the
        // window is already hidden the open alone does that.
        if (f()->isVisible()) f()->hide();
        openFromMainWindow();
        // Cleared after reopening so boxes raised earlier or by the opening are not counted
        // against the test.
        rec->boxes.clear();
    }
    void firstShowing() {
        QCOMPARE(f()->focusWidget(), f()->Button1);
        QCOMPARE(f()->cxPageControl1->activePage(), f()->cxTabSheet1);
        QCOMPARE(f()->caption(), QStringLiteral("Kontrola ispravnosti"));
        // The client area has a fixed size, and equal minimum and window sizes mean the window
        // cannot be shrunk.
        QCOMPARE(f()->client()->size(), QSize(408, 225));
        QCOMPARE(f()->minimumSize(), f()->size());
        const QPoint d = f()->frameGeometry().center() - frmGlavni->frameGeometry().center();
        // A distance of up to 2 pixels between the two frame centres is tolerated to allow for
        // rounding in the centring.
        QVERIFY2(d.manhattanLength() <= 2, "not centred on the main window");
    }

    void fieldDefinitions_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("spoken");
        // Masks are compared as raw strings: 13 digits for JMBG, 9 for PIB, and for the account 3
        // digits, up to 13 optional digits and 2 more.
        QTest::newRow("jmbg") << "cxme_jmbg" << R"(\d\d\d\d\d\d\d\d\d\d\d\d\d)"
                              << "Provera ispravnosti JMBG";
        QTest::newRow("pib") << "cxme_pib" << R"(\d\d\d\d\d\d\d\d\d)"
                             << "Provera ispravnosti PIB-a";
        QTest::newRow("account")
            << "cxme_ZR"
            << R"(\d\d\d -(\d)?(\d)?(\d)?(\d)?(\d)?(\d)?(\d)?(\d)?(\d)?(\d)?(\d)?(\d)?(\d)? - \d\d)"
            << "Provera ispravnosti žiro-računa";
        QTest::newRow("reference")
            << "cxme_mod97"
            << R"(\d\d(-)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)? (\d)?)"
            << "Provera ispravnosti kontrolnog broja";
    }
    void fieldDefinitions() {
        QFETCH(QString, field);
        QFETCH(QString, mask);
        QFETCH(QString, spoken);
        auto* e = control<TcxMaskEdit>(field);
        QCOMPARE(e->editMask(), mask);
        QVERIFY(e->beepOnError());
        // The accessible name is what a screen reader speaks, so it is checked separately from the
        // tooltip.
        QCOMPARE(QAccessible::queryAccessibleInterface(e)->text(QAccessible::Name), spoken);
        QVERIFY(!e->toolTip().isEmpty());
    }

    // Keyboard order: "Kraj provere", the tabs, then the field and its button.
    void tabOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::newRow("JMBG") << 0 << "cxme_jmbg" << "bJMBG";
        QTest::newRow("PIB") << 1 << "cxme_pib" << "bPIB";
        QTest::newRow("ZR") << 2 << "cxme_ZR" << "bZR";
        QTest::newRow("KB") << 3 << "cxme_mod97" << "bm97";
    }
    void tabOrder() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, button);
        choosePage(page);
        // Focus starts on "Kraj provere"; four Tab presses must visit the tab bar, the field, its
        // button and come back, proving the cycle closes on each page.
        f()->Button1->setFocus();
        QWidget* expected[] = {f()->cxPageControl1->tabBar(), control<QWidget>(field),
                               control<QWidget>(button), f()->Button1};
        for (QWidget* w : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w);
        }
    }

    // Leaving the account field rewrites it to the full 000-0000000000000-00 form;
    // the text is put there by the program, and the field is entered and left
    // without typing, so no validation comes in between.
    void accountReformat_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The middle part is left-padded with zeros to 13 digits: 45678 becomes 0000000045678, and
        // a 13-digit middle is kept as it is.
        QTest::newRow("short middle") << "123-45678-90" << "123-0000000045678-90";
        QTest::newRow("no middle") << "123--45" << "123-0000000000000-45";
        QTest::newRow("12 middle digits") << "123-456789012345-67" << "123-0456789012345-67";
        QTest::newRow("20 characters") << "123-4567890123456-78" << "123-4567890123456-78";
        // The rows pin the exact outputs for short inputs too: an empty field leaves only the bank
        // part, and one or two digits are not widened to the full form.
        QTest::newRow("empty") << "" << "000-";
        QTest::newRow("bank part only") << "000-" << "000-0000000000000-00";
        QTest::newRow("1 digit") << "7" << "700-7";
        QTest::newRow("2 digits") << "16" << "160-16";
        QTest::newRow("3 digits") << "160" << "160-0000000000000-60";
        QTest::newRow("4 digits") << "160-1" << "160-0000000000000-01";
    }
    void accountReformat() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        choosePage(2);
        QVERIFY(!f()->cxme_ZR->hasFocus());
        // setText is the program writing the text, so the field does not count as edited and
        // leaving it triggers no validation error.
        f()->cxme_ZR->setText(before);
        QCOMPARE(f()->cxme_ZR->text(), before);
        guitest::click(f()->cxme_ZR);
        QCOMPARE(QApplication::focusWidget(), f()->cxme_ZR);
        guitest::click(f()->bZR);
        QCOMPARE(f()->cxme_ZR->text(), after);
        // Exactly one box is expected: the check result from bZR, never the default validation
        // error box.
        QCOMPARE(rec->boxes.size(), 1);
        QVERIFY(rec->boxes[0].kind != BoxKind::DefaultError);
    }

    // "Proveri" on the account page checks the re-formatted text.
    void accountCheck_data() {
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<QString>("message");
        // The typed number is widened before it is checked, so the box reports on
        // 123-0000000045678-22, not on what was typed.
        QTest::newRow("widened, correct") << true << "123-45678-22" << "123-0000000045678-22"
                                          << BoxKind::Information << "Ispravan račun";
        QTest::newRow("widened, wrong") << true << "123-45678-90" << "123-0000000045678-90"
                                        << BoxKind::Error << "Neispravan račun";
        QTest::newRow("complete, kept") << true << "999-0000000001234-38"
                                        << "999-0000000001234-38" << BoxKind::Information
                                        << "Ispravan račun";
        QTest::newRow("empty, left") << true << "" << "000-" << BoxKind::Error
                                     << "Neispravan račun";
        // The field is never entered, so it is not rewritten and the empty text is what gets
        // checked.
        QTest::newRow("never entered")
            << false << "" << "" << BoxKind::Error << "Neispravan račun";
    }
    void accountCheck() {
        QFETCH(bool, enter);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(BoxKind, kind);
        QFETCH(QString, message);
        choosePage(2);
        if (enter) {
            guitest::click(f()->cxme_ZR);
            type(keys);
            QCOMPARE(f()->cxme_ZR->text(), keys);
        }
        guitest::click(f()->bZR);
        QCOMPARE(f()->cxme_ZR->text(), after);
        QCOMPARE(boxTexts(), QStringList{message});
        QCOMPARE(rec->boxes[0].kind, kind);
        // The check must not move the page away from the account tab.
        QCOMPARE(f()->cxPageControl1->activePage(), f()->cxTabSheet3);
    }

    // The 000- that leaving an empty field leaves behind was put there by the
    // program: entered and left again untouched, it is re-formatted without complaint.
    // Typed in and erased again, it is the user's: "Proveri" is refused with the
    // validation error and the field keeps its text and the focus.
    void accountEnteredAgain_data() {
        QTest::addColumn<bool>("typeAndErase");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("secondBox");
        // Two boxes are expected in each row: the first comes from checking the 000- left by the
        // first leave, the second from the second click.
        QTest::newRow("untouched") << false << "000-0000000000000-00" << "Neispravan račun";
        QTest::newRow("typed and erased") << true << "000-" << "The edit value is invalid.";
    }
    void accountEnteredAgain() {
        QFETCH(bool, typeAndErase);
        QFETCH(QString, after);
        QFETCH(QString, secondBox);
        choosePage(2);
        guitest::click(f()->cxme_ZR);
        // Entering and leaving the empty field rewrites it to 000- and shows the first result box.
        guitest::click(f()->bZR);
        QCOMPARE(f()->cxme_ZR->text(), QStringLiteral("000-"));
        guitest::click(f()->cxme_ZR);
        if (typeAndErase) {
            // Typing a digit and erasing it leaves the text unchanged but marks it as the user's
            // edit, which is what makes validation reject it.
            QTest::keyClick(f()->cxme_ZR, Qt::Key_End);
            type(QStringLiteral("1"));
            QTest::keyClick(f()->cxme_ZR, Qt::Key_Backspace);
        }
        guitest::click(f()->bZR);
        // QTRY waits because the second box may arrive after the click returns.
        QTRY_COMPARE(boxTexts(), (QStringList{"Neispravan račun", secondBox}));
        QCOMPARE(f()->cxme_ZR->text(), after);
        // Focus stays in the field only when validation refused to let it go.
        QCOMPARE(f()->focusWidget() == f()->cxme_ZR, typeAndErase);
    }

    // Going to another page leaves the account field like any other control does:
    // the number is widened then, and checked widened on coming back.
    void accountLeftForAnotherPage() {
        choosePage(2);
        guitest::click(f()->cxme_ZR);
        // The number is typed, not set, and the field is left by switching page rather than by its
        // button.
        type(QStringLiteral("123-45678-22"));
        choosePage(3);
        // Leaving for another page widens the number just as clicking the check button does.
        QCOMPARE(f()->cxme_ZR->text(), QStringLiteral("123-0000000045678-22"));
        choosePage(2);
        guitest::click(f()->bZR);
        QCOMPARE(boxTexts(), QStringList{"Ispravan račun"});
    }

    // Reference rows show a dash is optional, and 98 alone, a body-less reference, counts as
    // correct.
    void checks_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("JMBG empty") << 0 << "cxme_jmbg" << "bJMBG" << "" << BoxKind::Error
                                    << "Neispravan JMBG";
        QTest::newRow("JMBG correct") << 0 << "cxme_jmbg" << "bJMBG" << "1234567890125"
                                      << BoxKind::Information << "Ispravan JMBG";
        QTest::newRow("JMBG wrong") << 0 << "cxme_jmbg" << "bJMBG" << "1234567890123"
                                    << BoxKind::Error << "Neispravan JMBG";
        QTest::newRow("PIB empty") << 1 << "cxme_pib" << "bPIB" << "" << BoxKind::Error
                                   << "Neispravan PIB";
        QTest::newRow("PIB correct") << 1 << "cxme_pib" << "bPIB" << "101234569"
                                     << BoxKind::Information << "Ispravan PIB";
        QTest::newRow("PIB wrong") << 1 << "cxme_pib" << "bPIB" << "101234560" << BoxKind::Error
                                   << "Neispravan PIB";
        QTest::newRow("reference with dash") << 3 << "cxme_mod97" << "bm97" << "92-1234567890"
                                             << BoxKind::Information << "Ispravan Kontrolni broj";
        QTest::newRow("reference without dash") << 3 << "cxme_mod97" << "bm97" << "921234567890"
                                                << BoxKind::Information
                                                << "Ispravan Kontrolni broj";
        QTest::newRow("reference wrong") << 3 << "cxme_mod97" << "bm97" << "93-1234567890"
                                         << BoxKind::Error << "Neispravan Kontrolni broj";
        QTest::newRow("reference without body") << 3 << "cxme_mod97" << "bm97" << "98"
                                                << BoxKind::Information
                                                << "Ispravan Kontrolni broj";
    }
    void checks() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, keys);
        QFETCH(BoxKind, kind);
        QFETCH(QString, message);
        choosePage(page);
        auto* e = control<TcxMaskEdit>(field);
        guitest::click(e);
        type(keys);
        guitest::click(control<QWidget>(button));
        QCOMPARE(boxTexts(), QStringList{message});
        QCOMPARE(rec->boxes[0].kind, kind);
        // Only the account field is rewritten on leaving; these fields keep exactly what was
        // typed.
        QCOMPARE(e->text(), keys);
        // The check must not change the selected page.
        QCOMPARE(f()->cxPageControl1->currentIndex(), page);
    }

    // mod97 has no check digits to convert: the conversion error reaches the
    // default error box and nothing else happens.
    void emptyReference() {
        choosePage(3);
        // The button is clicked without entering the field, so the empty reference goes straight
        // to conversion.
        guitest::click(f()->bm97);
        QCOMPARE(rec->boxes.size(), 1);
        QCOMPARE(rec->boxes[0].kind, BoxKind::DefaultError);
        QCOMPARE(rec->boxes[0].caption, QStringLiteral("Kontrolni Broj"));
        // The quoted value between the two doubled quotes is empty, showing that the empty text
        // itself failed conversion.
        QCOMPARE(rec->boxes[0].text, QStringLiteral("'''' is not a valid integer value."));
        QVERIFY(f()->isVisible());
        QCOMPARE(f()->cxPageControl1->activePage(), f()->cxTabSheet4);
        QCOMPARE(f()->cxme_mod97->text(), QString());
    }

    // Leaving a changed, incomplete field: the validation error, the focus stays
    // with the text selected, the button does not act, the account is not rewritten.
    void incompleteField_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keys");
        // Each row types fewer characters than its mask requires: 5 of 13 JMBG digits, a partial
        // account, one reference digit.
        QTest::newRow("JMBG") << 0 << "cxme_jmbg" << "bJMBG" << "12345";
        QTest::newRow("account") << 2 << "cxme_ZR" << "bZR" << "123-45";
        QTest::newRow("reference") << 3 << "cxme_mod97" << "bm97" << "9";
    }
    void incompleteField() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, keys);
        choosePage(page);
        auto* e = control<TcxMaskEdit>(field);
        guitest::click(e);
        type(keys);
        guitest::click(control<QWidget>(button));
        QCOMPARE(boxTexts(), QStringList{"The edit value is invalid."});
        QCOMPARE(rec->boxes[0].kind, BoxKind::DefaultError);
        QCOMPARE(f()->focusWidget(), e);
        QCOMPARE(e->text(), keys);
        // The whole text is selected, so the next typed key replaces it.
        QCOMPARE(e->selectedText(), keys);
        // Esc puts back the text the field had when entered, so it can be left.
        QTest::keyClick(e, Qt::Key_Escape);
        // The field was empty on entry because init reopened the window, so Esc returns it to
        // empty.
        QCOMPARE(e->text(), QString());
    }

    // Hiding keeps the window; showing it again empties the fields (without
    // re-formatting the account) and keeps the page last chosen.
    void hideAndShowAgain_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Kraj provere") << false;
        QTest::newRow("close box") << true;
    }
    void hideAndShowAgain() {
        QFETCH(bool, closeBox);
        // setText fills three fields without entering them, while the account is typed, so it
        // holds a user edit when the window closes.
        f()->cxme_jmbg->setText(QStringLiteral("1234567890125"));
        f()->cxme_pib->setText(QStringLiteral("101234569"));
        f()->cxme_mod97->setText(QStringLiteral("98"));
        choosePage(2);
        guitest::click(f()->cxme_ZR);
        type(QStringLiteral("123-45678-22"));
        if (closeBox)
            f()->windowHandle()->close();
        else
            guitest::click(f()->Button1);
        QVERIFY(!f()->isVisible());
        openFromMainWindow();
        for (auto* e : {f()->cxme_jmbg, f()->cxme_pib, f()->cxme_ZR, f()->cxme_mod97})
            QCOMPARE(e->text(), QString());
        // The account page chosen before hiding stays selected after reopening.
        QCOMPARE(f()->cxPageControl1->activePage(), f()->cxTabSheet3);
        // No box means the typed account was neither validated nor checked when the window was
        // hidden and emptied.
        QVERIFY(rec->boxes.isEmpty());
    }

    // "Provera" while the window is open only brings it to the front.
    void showWhileOpen() {
        choosePage(0);
        guitest::click(f()->cxme_jmbg);
        type(QStringLiteral("1234567890125"));
        f()->cxme_pib->setText(QStringLiteral("101234569"));
        // A second open while the window is visible only activates it, so init's emptying does not
        // happen here.
        openFromMainWindow();
        QCOMPARE(f()->cxme_jmbg->text(), QStringLiteral("1234567890125"));
        QCOMPARE(f()->cxme_pib->text(), QStringLiteral("101234569"));
        QVERIFY(rec->boxes.isEmpty());
    }
};

KB_GUI_TEST_MAIN(TestProvera)
#include "tst_provera.moc"
