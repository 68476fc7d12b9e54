// The completing combo box, driven through real key and mouse events in a small
// window holding the judge and the municipality lists of the calculation window.

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "support/guitest.h"

namespace {

// Thirteen judge entries: a placeholder at index 0, then entries numbered 01 to 12 at the index of
// their number, so kJudges[n] is item n. Entries 05 and 09 end right after the dash. The tests
// rely on the first match in this order: typing "1" reaches item 10 before 11 and 12, and typing
// "0" reaches item 1.
const QStringList kJudges = {
    QStringLiteral("Sudija"),
    QStringLiteral("01 - Ana Marković"),
    QStringLiteral("02 - Bojan Ilić"),
    QStringLiteral("03 - Vesna Jovanović"),
    QStringLiteral("04 - Goran Petrović"),
    QStringLiteral("05 - "),
    QStringLiteral("06 - Dragana Nikolić"),
    QStringLiteral("07 - Đorđe Stanković"),
    QStringLiteral("08 - Jelena Đurić"),
    QStringLiteral("09 - "),
    QStringLiteral("10 - Milan Šarić"),
    QStringLiteral("11 - Nada Lazić"),
    QStringLiteral("12 - Zoran Pavlović"),
};

// A placeholder at index 0 and two numbered towns. The placeholder holds "š", a character above
// Latin-1, which the completion tests type in upper case.
const QStringList kTowns = {
    QStringLiteral("Grad - Opština"),
    QStringLiteral("026 - Sarovik"),
    QStringLiteral("027 - Dun"),
};

// Holds the two combo boxes under test and a text edit after them. The tab order makes Tab go from
// sudija to grad and from grad to other, and the leaving tests check exactly those focus moves.
class ComboForm : public TForm {
public:
    ComboForm() : TForm(QStringLiteral("frmCombo")) {
        setCaption(QStringLiteral("Combo"));
        // setBounds gets no height; heightFollowsTheFont checks the height the box takes instead.
        setClientSize(477, 200);
        sudija = new TcxComboBox(client(), QStringLiteral("cxcb_sudija"));
        sudija->setBounds(16, 40, 273);
        // The items are set before the text, so the text equals item 0 and
        // initialTextEqualToFirstItemChoosesIt expects index 0.
        sudija->setItems(kJudges);
        sudija->setText(QStringLiteral("Sudija"));
        grad = new TcxComboBox(client(), QStringLiteral("cxcb_grad"));
        grad->setBounds(196, 100, 229);
        grad->setItems(kTowns);
        grad->setText(QStringLiteral("Grad - Opština"));
        other = new TcxTextEdit(client(), QStringLiteral("cxTx_other"));
        other->setGeometry(16, 150, 100, 30);
        // The focus order sudija, grad, other is what the Tab checks in enterAddsNothing and
        // enterAndLeavingKeepTheTypedCase compare against.
        platform::setTabOrder({sudija, grad, other});
    }
    // Reached directly by the tests; box() picks one of the two combo boxes by its data-row name.
    TcxComboBox* sudija;
    TcxComboBox* grad;
    TcxTextEdit* other;
};

// Types `text` key by key; characters outside Latin-1 go as plain key events.
void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // Characters above 0xFF cannot go through toLatin1, so "Š" or "Đ" is sent as Key_unknown
        // carrying the character as its text, the way an input method delivers it.
        if (c.unicode() > 0xFF) {
            QTest::sendKeyEvent(QTest::KeyAction::Click, w, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        } else {
            QTest::keyClick(w, c.toLatin1());
        }
    }
}

// Keys are written as one text: "\b" Backspace, "\x7f" Delete, "\x01" Home,
// "\x05" End, "\x1a" Ctrl+Z (undo); anything else is typed.
void keys(QWidget* w, const QString& script) {
    for (QChar c : script) {
        // Only these five codes are control keys; every other character, including non-Latin-1
        // letters, falls to typeText.
        switch (c.unicode()) {
        case '\b': QTest::keyClick(w, Qt::Key_Backspace); break;
        case 0x7f: QTest::keyClick(w, Qt::Key_Delete); break;
        case 0x01: QTest::keyClick(w, Qt::Key_Home); break;
        case 0x05: QTest::keyClick(w, Qt::Key_End); break;
        case 0x1a: QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); break;
        default: typeText(w, QString(c));
        }
    }
}

// Selection and cursor are read from the box's line edit, because completion shows up there as
// selected text after the cursor.
QLineEdit* editOf(TcxComboBox* box) { return box->lineEdit(); }

}  // namespace

// Qt Test calls init before and cleanup after each test function and data row, so every case
// starts from a freshly built form with the initial texts.
class ComboBoxTest : public QObject {
    Q_OBJECT

    ComboForm* form = nullptr;

    // Any name other than "grad" gives sudija, so rows naming "sudija" get it through this
    // default.
    TcxComboBox* box(const QString& name) {
        return name == QLatin1String("grad") ? form->grad : form->sudija;
    }
    // Focuses the box and empties it as a user does: select all, Backspace.
    void emptyBox(TcxComboBox* b) {
        // Focus is set first so that a later Tab leaves from this box; the two checks below are
        // the starting state every test assumes: empty text and no item chosen.
        b->setFocus();
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(b->text(), QString());
        QCOMPARE(b->itemIndex(), -1);
    }

private slots:
    void init() {
        form = new ComboForm;
        // The test stops here if the form cannot be shown and activated, because every case sends
        // it key or mouse events.
        QVERIFY(guitest::showAndActivate(form));
    }
    void cleanup() {
        delete form;
        form = nullptr;
    }

    void initialTextEqualToFirstItemChoosesIt() {
        QCOMPARE(form->sudija->itemIndex(), 0);
        QCOMPARE(form->sudija->text(), QStringLiteral("Sudija"));
        // 13 is the size of kJudges: setting the text chose an item but added none.
        QCOMPARE(form->sudija->count(), 13);
        QCOMPARE(form->grad->itemIndex(), 0);
    }

    // Columns: which box, the characters typed into the emptied box, the resulting text, the
    // completed tail left selected after the cursor, and the chosen index. For "1" the first item
    // starting with it is item 10, so the text becomes that item and mid(1) is selected.
    void typingAtTheEndCompletes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("index");
        QTest::newRow("1 chooses 10") << "sudija" << "1" << kJudges[10] << kJudges[10].mid(1) << 10;
        QTest::newRow("0 chooses 1") << "sudija" << "0" << kJudges[1] << kJudges[1].mid(1) << 1;
        // No judge begins with "2" (the numbers begin with "0" or "1"), so nothing is completed,
        // nothing selected and no item chosen.
        QTest::newRow("bare 2") << "sudija" << "2" << "2" << "" << -1;
        // "1" completes to item 10 with "0 - …" selected. The "2" replaces that selection, and
        // "12" then completes to item 12 with mid(2) selected.
        QTest::newRow("next key replaces completion") << "sudija" << "12" << kJudges[12] << kJudges[12].mid(2) << 12;
        QTest::newRow("item without name") << "sudija" << "09" << "09 - " << " - " << 9;
        QTest::newRow("whole item typed") << "sudija" << "05 - " << "05 - " << "" << 5;
        // "1" completes to item 10, the "x" replaces the tail, and "1x" begins no item.
        QTest::newRow("no item after completion") << "sudija" << "1x" << "1x" << "" << -1;
        // What was typed keeps its case; only the rest comes from the item.
        QTest::newRow("lower case s") << "sudija" << "s" << "sudija" << "udija" << 0;
        QTest::newRow("sU") << "sudija" << "sU" << "sUdija" << "dija" << 0;
        // "g" matches the placeholder regardless of case; the typed lower-case g stays in front of
        // the item's remaining characters.
        QTest::newRow("g") << "grad" << "g" << "grad - Opština" << "rad - Opština" << 0;
        QTest::newRow("027 - d") << "grad" << "027 - d" << "027 - dun" << "un" << 2;
        // The comparison ignores case past the non-Latin-1 "Š" too, and only "tina" is taken from
        // the item.
        QTest::newRow("upper case past š") << "grad" << "GRAD - OPŠ" << "GRAD - OPŠtina" << "tina" << 0;
        // "026" completes to item 1, but the "7" replaces the tail and "0267" begins no item.
        QTest::newRow("026 then 7") << "grad" << "0267" << "0267" << "" << -1;
    }
    void typingAtTheEndCompletes() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, index);
        TcxComboBox* b = this->box(box);
        emptyBox(b);
        typeText(b, typed);
        QCOMPARE(b->text(), text);
        QCOMPARE(editOf(b)->selectedText(), selected);
        QCOMPARE(b->itemIndex(), index);
        // Typing never adds an item: the counts stay 3 and 13.
        QCOMPARE(b->count(), box == QLatin1String("grad") ? 3 : 13);
    }

    // Scripts use the codes keys() understands. A code is followed by a new literal where the next
    // character is a hex digit, because "\x7f0" would be read as one hex escape.
    void otherChangesFollowTheText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        // Backspace removes only the selected tail of item 10; the text "1" is left but index 10
        // stays chosen.
        QTest::newRow("Backspace over completion") << "sudija" << "1\b" << "1" << 10;
        QTest::newRow("Backspace to empty") << "sudija" << "1\b\b" << "" << -1;
        // "0" completes to item 1. End drops the selection without changing the text, then
        // Backspace removes its last character, and index 1 is kept.
        QTest::newRow("Backspace at end of item") << "sudija" << "0\x05\b" << kJudges[1].chopped(1) << 1;
        // "026" completes to item 1. Home and Delete remove the leading "0", and the rest matches
        // no item.
        QTest::newRow("Delete at the start") << "grad" << "026\x01\x7f" << "26 - Sarovik" << -1;
        QTest::newRow("typing at the start does not complete") << "grad" << "02\x01x" << "x026 - Sarovik" << -1;
        // After Home and Delete the text is "27 - Dun". Typing "0" at the start makes it equal to
        // item 2 again, which chooses it although the cursor is not at the end.
        QTest::newRow("middle edit to an item") << "grad" << "027 - Dun\x01\x7f" "0" << "027 - Dun" << 2;
        QTest::newRow("typing in the middle") << "grad" << "027 - Dun\x01\x7f\x7f\x7f" "026" << "026 - Dun" << -1;
        // Ctrl+Z restores the deleted "0", and the index follows the restored text back to item 2.
        QTest::newRow("undo takes back to a chosen text") << "grad" << "027 - Dun\x01\x7f\x1a" << "027 - Dun" << 2;
    }
    void otherChangesFollowTheText() {
        QFETCH(QString, box);
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(int, index);
        TcxComboBox* b = this->box(box);
        emptyBox(b);
        keys(b, script);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->itemIndex(), index);
    }

    void pasteAndCutFollowTheText_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        // A pasted text is not completed, yet a text that begins an item case-insensitively
        // chooses it: "027 - d" gives index 2.
        QTest::newRow("beginning, other case") << "027 - d" << "027 - d" << 2;
        QTest::newRow("equal, other case") << "GRAD - OPŠTINA" << "GRAD - OPŠTINA" << 0;
        QTest::newRow("no item") << "028" << "028" << -1;
        QTest::newRow("empty") << "" << "" << -1;
    }
    void pasteAndCutFollowTheText() {
        QFETCH(QString, clip);
        QFETCH(QString, text);
        QFETCH(int, index);
        TcxComboBox* b = form->grad;
        emptyBox(b);
        QGuiApplication::clipboard()->setText(clip);
        // Ctrl+V pastes the clipboard text set just before into the box.
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        // Paste does not complete: the text is the pasted one.
        QCOMPARE(b->text(), text);
        QCOMPARE(b->itemIndex(), index);

        // Cut the whole text of a chosen item.
        keys(b, QStringLiteral("\x01"));
        typeText(b, QStringLiteral("0"));  // at the start: "0" + pasted
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        // Select all, then Ctrl+X, empties the box and must also clear the chosen index.
        QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(b->text(), QString());
        QCOMPARE(b->itemIndex(), -1);
    }

    void enterAddsNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::newRow("no item") << "2" << -1;
        // Backspace leaves "1" with item 10 still chosen, and Enter must keep that index.
        QTest::newRow("prefix left after Backspace") << "1\b" << 10;
    }
    void enterAddsNothing() {
        QFETCH(QString, typed);
        QFETCH(int, index);
        TcxComboBox* b = form->sudija;
        emptyBox(b);
        keys(b, typed);
        const QString before = b->text();
        // Both Return and keypad Enter are sent. The items must still equal kJudges afterwards, so
        // neither key inserts the typed text as a new item.
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Enter);
        QCOMPARE(b->count(), 13);
        QCOMPARE(b->items(), kJudges);
        QCOMPARE(b->text(), before);
        QCOMPARE(b->itemIndex(), index);
        // Leaving the box keeps text and index as they are.
        QTest::keyClick(b, Qt::Key_Tab);
        // Tab follows the form's tab order from sudija to grad.
        QCOMPARE(form->focusWidget(), static_cast<QWidget*>(form->grad));
        QCOMPARE(b->text(), before);
        QCOMPARE(b->itemIndex(), index);
    }

    // A completed or pasted text of another case than its item stays as it is on
    // Enter and on leaving (Qt would put the item's own text in its place). Enter
    // accepts the completion: the next key adds to the text instead of replacing it.
    void enterAndLeavingKeepTheTypedCase_data() {
        // Columns: characters typed, text pasted after them (empty for none), the expected text
        // after Return, and the index.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("completed") << "g" << "" << "grad - Opština" << 0;
        // "027 - DU" completes with "n" from the item while the typed upper case stays.
        QTest::newRow("completed, upper case") << "027 - DU" << "" << "027 - DUn" << 2;
        QTest::newRow("pasted") << "" << "027 - dun" << "027 - dun" << 2;
    }
    void enterAndLeavingKeepTheTypedCase() {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, index);
        TcxComboBox* b = form->grad;
        emptyBox(b);
        typeText(b, typed);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(b->text(), text);
        // After Return the completion is accepted: no text is selected and the cursor sits at the
        // end.
        QCOMPARE(editOf(b)->selectedText(), QString());
        QCOMPARE(editOf(b)->cursorPosition(), text.length());
        QCOMPARE(b->itemIndex(), index);
        QTest::keyClick(b, Qt::Key_Tab);
        // From grad the tab order leads to other.
        QCOMPARE(form->focusWidget(), static_cast<QWidget*>(form->other));
        QCOMPARE(b->text(), text);
        QCOMPARE(b->itemIndex(), index);
        QCOMPARE(b->count(), 3);
    }

    void enterThenTypingAddsToTheCompletion() {
        TcxComboBox* b = form->sudija;
        emptyBox(b);
        typeText(b, QStringLiteral("0"));
        // Enter accepts the completion of item 1, so the "x" is appended instead of replacing the
        // selected tail as in the row "next key replaces completion"; the result matches no item.
        QTest::keyClick(b, Qt::Key_Enter);
        typeText(b, QStringLiteral("x"));
        QCOMPARE(b->text(), kJudges[1] + QStringLiteral("x"));
        QCOMPARE(b->itemIndex(), -1);
    }

    // The list opens on the chosen item (none when the index is -1) and a pick sets
    // text and index, also when the pick is Qt's own stale current item.
    void pickingFromTheListWithKeys() {
        TcxComboBox* b = form->sudija;
        emptyBox(b);
        typeText(b, QStringLiteral("1"));
        // F4 opens the list, which shows row 10, the item "1" chose, as current.
        QTest::keyClick(b, Qt::Key_F4);
        QTRY_VERIFY(b->view()->isVisible());
        QCOMPARE(b->view()->currentIndex().row(), 10);
        // One step down and Return picks item 11 and closes the list.
        QTest::keyClick(b->view(), Qt::Key_Down);
        QTest::keyClick(b->view(), Qt::Key_Return);
        QTRY_VERIFY(!b->view()->isVisible());
        QCOMPARE(b->text(), kJudges[11]);
        QCOMPARE(b->itemIndex(), 11);

        emptyBox(b);
        typeText(b, QStringLiteral("2"));
        // Alt+Down also opens the list. With "2" no item is chosen, so there is no current row.
        QTest::keyClick(b, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(b->view()->isVisible());
        QVERIFY(!b->view()->currentIndex().isValid());
        // From no current row, Down lands on row 0, the placeholder, and Return picks it.
        QTest::keyClick(b->view(), Qt::Key_Down);
        QTest::keyClick(b->view(), Qt::Key_Return);
        QTRY_VERIFY(!b->view()->isVisible());
        QCOMPARE(b->text(), kJudges[0]);
        QCOMPARE(b->itemIndex(), 0);

        // Esc closes the list and changes nothing.
        emptyBox(b);
        typeText(b, QStringLiteral("2"));
        QTest::keyClick(b, Qt::Key_F4);
        QTRY_VERIFY(b->view()->isVisible());
        // The highlight moves, but Escape must leave the text "2" and index -1 as they were.
        QTest::keyClick(b->view(), Qt::Key_Down);
        QTest::keyClick(b->view(), Qt::Key_Escape);
        QTRY_VERIFY(!b->view()->isVisible());
        QCOMPARE(b->text(), QStringLiteral("2"));
        QCOMPARE(b->itemIndex(), -1);
    }

    // Rows to click: the placeholder, an item ending at its dash, and the last town.
    void pickingFromTheListWithTheMouse_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("row");
        QTest::newRow("placeholder, Qt's stale current item") << "sudija" << 0;
        QTest::newRow("item without name") << "sudija" << 5;
        QTest::newRow("last town") << "grad" << 2;
    }
    void pickingFromTheListWithTheMouse() {
        QFETCH(QString, box);
        QFETCH(int, row);
        TcxComboBox* b = this->box(box);
        emptyBox(b);
        // "x" begins no item, so nothing is chosen before the click and the picked row's text has
        // to replace it.
        typeText(b, QStringLiteral("x"));
        b->showPopup();
        QAbstractItemView* list = b->view();
        QTRY_VERIFY(list->isVisible());
        // Mouse events go to the popup's own window, so the item's centre is mapped from the
        // list's viewport into that window's coordinates. The pointer is moved there first, then
        // clicked at the same point.
        QWindow* popup = list->window()->windowHandle();
        QVERIFY(popup);
        const QRect item = list->visualRect(b->model()->index(row, 0));
        const QPoint at = list->viewport()->mapTo(list->window(), item.center());
        QTest::mouseMove(popup, at);
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!list->isVisible());
        // The pick sets the item's text and index, and the item count stays the same.
        QCOMPARE(b->text(), b->itemText(row));
        QCOMPARE(b->itemIndex(), row);
        QCOMPARE(b->count(), box == QLatin1String("grad") ? 3 : 13);
    }

    void arrowKeysStepFromTheChosenItem() {
        TcxComboBox* b = form->sudija;
        emptyBox(b);
        typeText(b, QStringLiteral("1"));
        // "1" chose item 10; Down steps from it to 11, and two Ups step back to 9.
        QTest::keyClick(b, Qt::Key_Down);
        QCOMPARE(b->itemIndex(), 11);
        QCOMPARE(b->text(), kJudges[11]);
        QTest::keyClick(b, Qt::Key_Up);
        QTest::keyClick(b, Qt::Key_Up);
        QCOMPARE(b->itemIndex(), 9);
        QCOMPARE(b->text(), kJudges[9]);
        emptyBox(b);
        // With nothing chosen Down goes to row 0, and Up at row 0 stays there.
        QTest::keyClick(b, Qt::Key_Down);
        QCOMPARE(b->itemIndex(), 0);
        QCOMPARE(b->text(), kJudges[0]);
        QTest::keyClick(b, Qt::Key_Up);
        QCOMPARE(b->itemIndex(), 0);
    }

    void programAssignments() {
        TcxComboBox* b = form->grad;
        // Assigned text, like pasted text, chooses the first item it begins without being
        // completed: "027" gives index 2 and keeps the text.
        b->setText(QStringLiteral("027"));
        QCOMPARE(b->itemIndex(), 2);
        QCOMPARE(b->text(), QStringLiteral("027"));
        b->setText(QString());
        QCOMPARE(b->itemIndex(), -1);
        // Setting an index replaces the text with that item's text; -1 empties the text.
        b->setItemIndex(1);
        QCOMPARE(b->text(), kTowns[1]);
        QCOMPARE(b->itemIndex(), 1);
        b->setItemIndex(-1);
        QCOMPARE(b->text(), QString());
        QCOMPARE(b->itemIndex(), -1);
        // grad has three items, so 7 is out of range.
        b->setItemIndex(7);  // out of range: nothing chosen
        QCOMPARE(b->itemIndex(), -1);

        // Text assigned before the items are there: the index follows once they are.
        TcxComboBox fresh(form->client(), QStringLiteral("fresh"));
        // With no items yet nothing can match; setItems must recompute the index from the text
        // already there.
        fresh.setText(QStringLiteral("Sudija"));
        QCOMPARE(fresh.itemIndex(), -1);
        fresh.setItems(kJudges);
        QCOMPARE(fresh.text(), QStringLiteral("Sudija"));
        QCOMPARE(fresh.itemIndex(), 0);
    }

    void heightFollowsTheFont() {
        TcxComboBox* b = form->sudija;
        const int fontHeight = QFontMetrics(b->font()).height();
        // With no height given, the box is still taller than one line of its font; the message
        // prints the height on failure.
        QVERIFY2(b->height() > fontHeight, qPrintable(QString::number(b->height())));
        // A requested height of 10 is overridden by the size hint's height, while the requested
        // width is kept.
        b->setGeometry(16, 40, 273, 10);
        QCOMPARE(b->height(), b->sizeHint().height());
        QCOMPARE(b->width(), 273);
        const int large = b->height();
        // The window font gives a smaller box; switching back to the field font restores the first
        // height, and grad shares that font's pixel size.
        b->setFont(platform::windowFont());
        QVERIFY(b->height() < large);
        QCOMPARE(b->height(), b->sizeHint().height());
        b->setFont(platform::fieldFont());  // and back again
        QCOMPARE(b->height(), large);
        QCOMPARE(form->grad->font().pixelSize(), platform::fieldFont().pixelSize());
    }
};

KB_GUI_TEST_MAIN(ComboBoxTest)
#include "combobox_test.moc"
