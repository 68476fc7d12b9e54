// The masked field in a small window: typing through the mask, deleting in the
// middle, paste and undo, validation on leaving (clicks, Tab, other fields, Enter,
// Esc) and a long random run of keys on each mask.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>
#include <random>

#include "engine/fields.h"
#include "platform/u16text.h"
#include "support/guitest.h"
#include "support/maskregex.h"

namespace {

const QString kJmbg = platform::qs(engine::kMaskaJmbg);
const QString kPib = platform::qs(engine::kMaskaPib);
const QString kAccount = platform::qs(engine::kMaskaRacun);
const QString kReference = platform::qs(engine::kMaskaPoziv);
const QString kCase = platform::qs(engine::kMaskaPredmet);
const QString kFree = platform::qs(engine::kMaskaBroj);

// A window with one field of each mask on the first page of a page control, a field
// on the second page and a button below.
struct Window {
    TForm form{QStringLiteral("frmTest")};
    TcxPageControl* pages;
    TcxTabSheet* first;
    TcxTabSheet* second;
    TcxMaskEdit* jmbg;
    TcxMaskEdit* pib;
    TcxMaskEdit* account;
    TcxMaskEdit* reference;
    TcxMaskEdit* caseNo;
    TcxMaskEdit* free;
    TcxMaskEdit* other;  // on the second page
    TButton* button;
    QStringList log;

    Window() {
        form.setClientSize(600, 420);
        pages = new TcxPageControl(form.client(), QStringLiteral("pages"));
        pages->setGeometry(0, 0, 600, 340);
        first = new TcxTabSheet(QStringLiteral("first"), QStringLiteral("Prva"));
        second = new TcxTabSheet(QStringLiteral("second"), QStringLiteral("Druga"));
        pages->addSheet(first);
        pages->addSheet(second);
        int top = 8;
        auto field = [&](QWidget* parent, const char* name, const QString& mask, bool beep) {
            auto* f = new TcxMaskEdit(parent, QString::fromLatin1(name));
            f->setMaskKind(emkRegExpr);
            f->setEditMask(mask);
            f->setBeepOnError(beep);
            f->setGeometry(8, top, 300, f->sizeHint().height());
            top += f->sizeHint().height() + 4;
            f->OnExit = [this, name](QObject*) { log << QStringLiteral("exit ") + name; };
            return f;
        };
        jmbg = field(first, "jmbg", kJmbg, true);
        pib = field(first, "pib", kPib, true);
        account = field(first, "account", kAccount, true);
        reference = field(first, "reference", kReference, true);
        caseNo = field(first, "caseNo", kCase, false);
        free = field(first, "free", kFree, false);
        top = 8;
        other = field(second, "other", kAccount, true);
        button = new TButton(form.client(), QStringLiteral("button"), QStringLiteral("&Proveri"));
        button->setGeometry(8, 350, 120, 40);
        button->OnClick = [this](QObject*) { log << QStringLiteral("click"); };
        // The button begins the order, as in the program's windows: no field has the
        // focus when the window opens.
        platform::setTabOrder({button, jmbg, pib, account, reference, caseNo, free});
    }
};

class MaskEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> w;
    std::unique_ptr<platform::BoxRecorder> boxes;
    int beeps = 0;

    TcxMaskEdit* field(const QString& name) {
        return w->form.findChild<TcxMaskEdit*>(name);
    }
    // Enters the field with a click through the window, as a user does.
    void enter(TcxMaskEdit* f) {
        guitest::click(f);
        QCOMPARE(w->form.focusWidget(), f);
    }
    // Lets the queued validation error reach the box recorder.
    void settle() { QCoreApplication::processEvents(); }
    void expectRejected(TcxMaskEdit* f, const QString& text) {
        settle();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes[0].caption, QStringLiteral("Kontrolni Broj"));
        QCOMPARE(boxes->boxes[0].text, QStringLiteral("The edit value is invalid."));
        QCOMPARE(w->form.focusWidget(), f);
        QCOMPARE(f->text(), text);
        QCOMPARE(f->selectedText(), text);
        QVERIFY(!w->button->isDown());
        QVERIFY(!w->log.contains(QStringLiteral("click")));
        QVERIFY(!w->log.contains(QStringLiteral("exit ") + f->objectName()));
    }

private slots:
    void init() {
        TcxMaskEdit::beepHook = [this] { ++beeps; };
        beeps = 0;
        w = std::make_unique<Window>();
        boxes = std::make_unique<platform::BoxRecorder>();
        QVERIFY(guitest::showAndActivate(&w->form));
    }
    void cleanup() {
        boxes.reset();
        w.reset();
        TcxMaskEdit::beepHook = nullptr;
    }

    // Typed at the end, key by key, a row keeps what can follow and beeps for each
    // refused key (only where BeepOnError is set); assigned, the same row gives the
    // same text.
    void typedAndAssigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("refused");
        auto row = [](const char* tag, const char* n, const char* k, const char* e, int r) {
            QTest::newRow(tag) << QString::fromLatin1(n) << QString::fromLatin1(k)
                               << QString::fromLatin1(e) << r;
        };
        row("jmbg complete", "jmbg", "0101990710006", "0101990710006", 0);
        row("jmbg 14th digit", "jmbg", "01019907100061", "0101990710006", 1);
        row("jmbg letter and blank", "jmbg", "01a01 99", "010199", 2);
        row("jmbg dash", "jmbg", "-12", "12", 1);
        row("pib 10th digit", "pib", "1000000012", "100000001", 1);
        row("account full", "account", "160-0000000012345-67", "160-0000000012345-67", 0);
        row("account 4th bank digit", "account", "1234-5", "123-5", 1);
        row("account 14th middle digit", "account", "123-12345678901234-56",
            "123-1234567890123-56", 1);
        row("account empty middle", "account", "123--45", "123--45", 0);
        row("account 3rd control digit", "account", "123-45-678", "123-45-67", 1);
        row("account dash first", "account", "-123", "123", 1);
        row("reference dash after two", "reference", "92-1234567890", "92-1234567890", 0);
        row("reference no dash", "reference", "921234567890", "921234567890", 0);
        row("reference dash after one", "reference", "9-2", "92", 1);
        row("reference dash after three", "reference", "921-2", "9212", 1);
        row("reference second dash", "reference", "92--1", "92-1", 1);
        row("reference 16th digit", "reference", "92-1234567890123456", "92-123456789012345", 1);
        row("reference 16th digit no dash", "reference", "921234567890123456",
            "92123456789012345", 1);
        row("case silent", "caseNo", "1234567a", "12345", 0);
        row("free silent", "free", "000000000000000000001-", "00000000000000000000", 0);
    }
    void typedAndAssigned() {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        QFETCH(int, refused);
        TcxMaskEdit* f = field(name);
        enter(f);
        QTest::keyClicks(f, keys);
        QCOMPARE(f->text(), kept);
        QCOMPARE(beeps, refused);

        guitest::click(w->button);  // leave (the rows are complete or silent)
        f->setText(QString());
        f->setText(keys);
        QCOMPARE(f->text(), kept);
    }

    // Deleting or typing inside the text: what can no longer follow is removed, the
    // cursor stays at the place of the change.
    void editInTheMiddle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<int>("refused");
        const QString none;
        QTest::newRow("backspace first dash") << "account" << "123-45678-90" << 4
                                              << int(Qt::Key_Backspace) << none << "123-90" << 3 << 0;
        QTest::newRow("backspace middle digit") << "account" << "123-45678-90" << 6
                                                << int(Qt::Key_Backspace) << none
                                                << "123-4678-90" << 5 << 0;
        QTest::newRow("delete second dash") << "account" << "123-45678-90" << 9
                                            << int(Qt::Key_Delete) << none << "123-4567890" << 9 << 0;
        QTest::newRow("delete dash after 13 middle digits")
            << "account" << "123-1234567890123-45" << 17 << int(Qt::Key_Delete) << none
            << "123-1234567890123" << 17 << 0;
        QTest::newRow("delete bank digit") << "account" << "123-45-67" << 0 << int(Qt::Key_Delete)
                                           << none << "234-67" << 0 << 0;
        QTest::newRow("type into full jmbg") << "jmbg" << "0101990710006" << 0 << 0 << "9"
                                             << "0101990710006" << 0 << 1;
        QTest::newRow("digit that would push the dash away")
            << "account" << "123-45-67" << 0 << 0 << "9" << "123-45-67" << 0 << 1;
        QTest::newRow("second dash before the first") << "reference" << "92-123" << 2 << 0 << "-"
                                                       << "92-123" << 2 << 1;
        QTest::newRow("type dash into reference") << "reference" << "92123" << 2 << 0 << "-"
                                                  << "92-123" << 3 << 0;
        QTest::newRow("refuse dash after three") << "reference" << "92123" << 3 << 0 << "-"
                                                 << "92123" << 3 << 1;
        QTest::newRow("middle digit before second dash")
            << "account" << "123-45-67" << 6 << 0 << "9" << "123-459-67" << 7 << 0;
    }
    void editInTheMiddle() {
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, cursorAfter);
        QFETCH(int, refused);
        TcxMaskEdit* f = field(name);
        f->setText(start);
        enter(f);
        f->setCursorPosition(cursor);
        if (typed.isEmpty())
            QTest::keyClick(f, Qt::Key(key));
        else
            QTest::keyClicks(f, typed);
        QCOMPARE(f->text(), result);
        QCOMPARE(f->cursorPosition(), cursorAfter);
        QCOMPARE(beeps, refused);
    }

    // Overtyping a selection, paste, cut, undo and redo stay within the mask.
    void selectionPasteUndo() {
        TcxMaskEdit* f = w->account;
        enter(f);
        QTest::keyClicks(f, "123-45678-90");
        f->setSelection(0, 3);
        QTest::keyClicks(f, "x");  // refused: the selection stays
        QCOMPARE(f->text(), QStringLiteral("123-45678-90"));
        QCOMPARE(f->selectedText(), QStringLiteral("123"));
        QCOMPARE(beeps, 1);
        // Overtyping never drops what stands behind the selection.
        f->setSelection(4, 3);  // "456"
        QTest::keyClicks(f, "9-");
        QCOMPARE(f->text(), QStringLiteral("123-978-90"));
        QCOMPARE(beeps, 2);

        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("123-45678-90"));
        QCOMPARE(f->selectedText(), QStringLiteral("456"));
        QTest::keyClick(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("123-978-90"));

        // Pasted text goes in character by character; blanks and letters are left out
        // with a beep; the rest of the text follows as far as it can.
        f->setText(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral(" 160-00000 00012345-67\n"));
        beeps = 0;
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("160-0000000012345-67"));
        QCOMPARE(beeps, 1);
        f->setSelection(4, 13);
        QGuiApplication::clipboard()->setText(QStringLiteral("45678"));
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("160-45678-67"));
        QCOMPARE(f->cursorPosition(), 9);
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);  // nothing goes in
        QCOMPARE(f->text(), QStringLiteral("160-45678-67"));

        f->setSelection(3, 6);  // "-45678"
        QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-45678"));
        QCOMPARE(f->text(), QStringLiteral("160-67"));
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("160-45678-67"));
    }

    // Dropped text goes in at the drop point like pasted text; a field without the
    // focus takes no drop.
    void drop() {
        auto dropOn = [](TcxMaskEdit* f, int position, const QString& text) {
            QMimeData data;
            data.setText(text);
            // The first point of the field that drops at `position`.
            QPointF pos(0, f->height() / 2);
            while (pos.x() < f->width() && f->cursorPositionAt(pos.toPoint()) != position)
                pos.rx() += 1;
            QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f, &enter);
            QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f, &drop);
            return enter.isAccepted() && drop.isAccepted();
        };
        w->pib->setText(QStringLiteral("1234"));
        QVERIFY(!dropOn(w->pib, 4, QStringLiteral("5")));
        QCOMPARE(w->pib->text(), QStringLiteral("1234"));

        enter(w->account);
        QTest::keyClicks(w->account, "123--45");
        QVERIFY(dropOn(w->account, 4, QStringLiteral("9x8")));
        QCOMPARE(w->account->text(), QStringLiteral("123-98-45"));
        QCOMPARE(beeps, 1);
    }

    // Leaving by a click on a button with an incomplete text: the click is lost.
    void lostClick() {
        enter(w->account);
        QTest::keyClicks(w->account, "123-4");
        beeps = 0;
        guitest::click(w->button);
        expectRejected(w->account, QStringLiteral("123-4"));
        QCOMPARE(beeps, 1);
        QVERIFY(w->log.isEmpty());

        // Completed, the next click leaves the field first, then clicks.
        w->account->setCursorPosition(5);
        QTest::keyClicks(w->account, "-56");
        guitest::click(w->button);
        QCOMPARE(w->log, QStringList({"exit account", "click"}));
        QCOMPARE(w->form.focusWidget(), w->button);
        QCOMPARE(boxes->boxes.size(), 1);
    }

    // Typing and erasing is a change: back at its incomplete text of entry, the field
    // is validated on leaving; Esc makes it unchanged again.
    void typedAndErased() {
        w->account->setText(QStringLiteral("700-7"));
        enter(w->account);
        QTest::keyClick(w->account, Qt::Key_End);
        QTest::keyClicks(w->account, "1");
        QTest::keyClick(w->account, Qt::Key_Backspace);
        QCOMPARE(w->account->text(), QStringLiteral("700-7"));
        guitest::click(w->button);
        expectRejected(w->account, QStringLiteral("700-7"));

        QTest::keyClick(w->account, Qt::Key_Escape);
        guitest::click(w->button);
        QCOMPARE(w->log, QStringList({"exit account", "click"}));
        QCOMPARE(boxes->boxes.size(), 1);
    }

    // Every road out of the field refuses the same way.
    void otherMoves_data() {
        QTest::addColumn<QString>("move");
        QTest::newRow("tab") << "tab";
        QTest::newRow("backtab") << "backtab";
        QTest::newRow("click on another field") << "field";
        QTest::newRow("click on another tab") << "tab bar";
        QTest::newRow("mnemonic") << "mnemonic";
        QTest::newRow("program") << "setFocus";
        QTest::newRow("enter") << "enter";
        QTest::newRow("page switched by the keyboard") << "ctrl+tab";
        QTest::newRow("page switched by alt+page down") << "alt+pgdn";
    }
    void otherMoves() {
        QFETCH(QString, move);
        TcxMaskEdit* f = w->account;
        enter(f);
        QTest::keyClicks(f, "123-4");
        if (move == "tab") QTest::keyClick(f, Qt::Key_Tab);
        if (move == "backtab") QTest::keyClick(f, Qt::Key_Backtab);
        if (move == "field") guitest::click(w->pib);
        if (move == "mnemonic") QTest::keyClick(f, Qt::Key_P, Qt::AltModifier);
        if (move == "setFocus") w->pib->setFocus();
        if (move == "enter") QTest::keyClick(f, Qt::Key_Return);
        if (move == "ctrl+tab") QTest::keyClick(f, Qt::Key_Tab, Qt::ControlModifier);
        if (move == "alt+pgdn") QTest::keyClick(f, Qt::Key_PageDown, Qt::AltModifier);
        if (move == "tab bar") {
            QTabBar* bar = w->pages->tabBar();
            const QPoint at = bar->mapTo(&w->form, bar->tabRect(1).center());
            QTest::mouseClick(w->form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        }
        expectRejected(f, QStringLiteral("123-4"));
        QCOMPARE(w->pages->currentIndex(), 0);
        QVERIFY(w->log.isEmpty());  // the other field was not entered and left
    }

    // Fields entered and left untouched, emptied, or complete pass; Esc puts back the
    // text the field was entered with; text assigned outside does not count as typed.
    void leavingWithoutError() {
        w->account->setText(QStringLiteral("7-0000000000000-7"));
        QCOMPARE(w->account->text(), QStringLiteral("700-7"));
        enter(w->account);
        guitest::click(w->button);  // untouched: not validated
        QCOMPARE(w->log, QStringList({"exit account", "click"}));

        w->log.clear();
        enter(w->account);
        QTest::keyClicks(w->account, "1");
        QTest::keyClick(w->account, Qt::Key_Escape);
        QCOMPARE(w->account->text(), QStringLiteral("700-7"));
        QTest::keyClick(w->account, Qt::Key_Tab);
        QCOMPARE(w->form.focusWidget(), w->reference);

        enter(w->jmbg);
        QTest::keyClicks(w->jmbg, "12");
        QTest::keyClick(w->jmbg, Qt::Key_Backspace);
        QTest::keyClick(w->jmbg, Qt::Key_Backspace);
        QTest::keyClick(w->jmbg, Qt::Key_Tab);  // emptied: passes
        QCOMPARE(w->form.focusWidget(), w->pib);

        QTest::keyClicks(w->pib, "100000001");
        QTest::keyClick(w->pib, Qt::Key_Return);  // complete: nothing happens
        QCOMPARE(w->form.focusWidget(), w->pib);
        settle();
        QCOMPARE(boxes->boxes.size(), 0);
        QCOMPARE(w->log, QStringList({"exit account", "exit reference", "exit jmbg"}));
    }

    // Switching to another window does not validate; the field is still the changed
    // one when the window comes back.
    void deactivation() {
        enter(w->account);
        QTest::keyClicks(w->account, "123-4");
        TForm elsewhere(QStringLiteral("frmElsewhere"));
        elsewhere.setClientSize(100, 50);
        QVERIFY(guitest::showAndActivate(&elsewhere));
        settle();
        QCOMPARE(boxes->boxes.size(), 0);
        QVERIFY(w->log.isEmpty());
        elsewhere.hide();
        QVERIFY(guitest::showAndActivate(&w->form));
        guitest::click(w->button);
        expectRejected(w->account, QStringLiteral("123-4"));
    }

    // Random keys, clipboard texts, undo and redo on every mask: the text is always
    // the beginning of a complete text, by the mask read as a regular expression
    // (support/maskregex.h) rather than by the field's own mask model.
    void randomKeys() {
        std::mt19937 random(20261211);
        const QList<int> keys = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                 Qt::Key_Left,      Qt::Key_Right};
        const QString alphabet = QStringLiteral("0123456789-a ");
        const struct {
            TcxMaskEdit* field;
            QString mask;
            int longest;  // the longest complete text
        } runs[] = {{w->jmbg, kJmbg, 13},
                    {w->pib, kPib, 9},
                    {w->account, kAccount, 20},
                    {w->reference, kReference, 18},
                    {w->caseNo, kCase, 5}};
        for (const auto& run : runs) {
            TcxMaskEdit* f = run.field;
            const maskregex::MaskRegex reference(run.mask.toStdU16String());
            // The texts met so far and whether each is complete; many come back.
            std::map<std::u16string, bool> seen;
            enter(f);
            int longest = -1;  // of the complete texts reached
            for (int s = 0; s < 400; ++s) {
                f->setText(QString());
                for (int k = 0; k < 30; ++k) {
                    const int what = int(random() % 20);
                    if (what < 9) {
                        QTest::keyClick(f, alphabet[int(random() % alphabet.size())].toLatin1());
                    } else if (what < 15) {
                        const Qt::KeyboardModifiers mods =
                            random() % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                        QTest::keyClick(f, Qt::Key(keys[int(random() % keys.size())]), mods);
                    } else if (what < 17) {
                        QString clip;
                        for (int n = int(random() % 8); n > 0; --n)
                            clip += alphabet[int(random() % alphabet.size())];
                        QGuiApplication::clipboard()->setText(clip);
                        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
                    } else if (what < 18) {
                        QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
                    } else if (what < 19) {
                        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
                    } else {
                        QTest::keyClick(f, Qt::Key_Y, Qt::ControlModifier);
                    }
                    const std::u16string text = f->text().toStdU16String();
                    auto known = seen.find(text);
                    if (known == seen.end()) {
                        if (!reference.isPrefix(text))
                            QFAIL(qPrintable(QStringLiteral("sequence %1 of %2 left %3")
                                                 .arg(s)
                                                 .arg(f->objectName(), f->text())));
                        known = seen.emplace(text, reference.isComplete(text)).first;
                    }
                    if (known->second) longest = qMax(longest, int(text.size()));
                }
            }
            // The run does reach the longest complete texts.
            QCOMPARE(longest, run.longest);
            QTest::keyClick(f, Qt::Key_Escape);  // leave untouched for the next field
        }
    }
};

}  // namespace

KB_GUI_TEST_MAIN(MaskEditTest)
#include "tst_maskedit.moc"
