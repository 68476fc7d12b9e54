#include "platform/maskedit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/u16text.h"

std::function<void()> TcxMaskEdit::beepHook;

namespace {

const QString& invalidMessage() {
    static const QString message = QStringLiteral("The edit value is invalid");
    return message;
}

using platform::qs;
using platform::u16;

}  // namespace

TcxMaskEdit::TcxMaskEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setFont(platform::fieldFont());
    setDragEnabled(false);
    // Every character arrives as a key event and goes through the mask.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Anything that reaches the text by another road is brought back within the mask.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        platform::guarded([&] {
            if (!quiet_ && !model_.mask().isPrefix(u16(t))) repairForeignChange(t);
        });
    });
}

void TcxMaskEdit::setMaskKind(TcxEditMaskKind kind) { kind_ = kind; }

void TcxMaskEdit::setEditMask(const QString& mask) {
    mask_ = mask;
    model_.setMask(u16(mask));
    setText(text());
}

void TcxMaskEdit::setBeepOnError(bool beep) { beepOnError_ = beep; }
void TcxMaskEdit::setHint(const QString& hint) { setToolTip(hint); }

void TcxMaskEdit::setText(const QString& text) {
    setTextQuietly(qs(model_.assign(u16(text), hasFocus())));
}

// Typing counts, even when the text has come back to what it was: a field the user
// typed in and erased again is a changed field. Only Esc undoes the change.
bool TcxMaskEdit::modifiedAfterEnter() const { return model_.edited(); }

bool TcxMaskEdit::wouldFailValidation() const { return model_.wouldFailValidation(u16(text())); }

// --- editing --------------------------------------------------------------------

TcxMaskEdit::State TcxMaskEdit::state() const {
    return {u16(text()), cursorPosition(), hasSelectedText() ? selectionStart() : -1,
            hasSelectedText() ? selectionLength() : 0};
}

void TcxMaskEdit::restore(const State& s) {
    setTextQuietly(qs(s.text));
    if (s.selectionLength > 0) {
        if (s.cursor == s.selectionStart)
            setSelection(s.selectionStart + s.selectionLength, -s.selectionLength);
        else
            setSelection(s.selectionStart, s.selectionLength);
    } else {
        setCursorPosition(s.cursor);
    }
}

void TcxMaskEdit::setTextQuietly(const QString& text) {
    const bool wasQuiet = quiet_;
    quiet_ = true;
    QLineEdit::setText(text);
    quiet_ = wasQuiet;
}

void TcxMaskEdit::apply(const State& before,
                        const std::optional<engine::MaskedText::Change>& change) {
    if (!change) return;
    if (!model_.commit(before, *change)) {
        setCursorPosition(change->cursor);
        return;
    }
    const QString text = qs(change->text);
    setTextQuietly(text);
    setCursorPosition(change->cursor);
    emit textEdited(text);
}

bool TcxMaskEdit::insertChars(const QString& chars) {
    const State before = state();
    bool all = true;
    apply(before, model_.insert(before, u16(chars), &all));
    return all;
}

void TcxMaskEdit::removeRange(int from, int to) {
    const State before = state();
    apply(before, model_.remove(before, from, to));
}

void TcxMaskEdit::removeSelectionOr(int from, int to) {
    const State before = state();
    apply(before, model_.removeSelectionOr(before, from, to));
}

void TcxMaskEdit::del() {
    if (isReadOnly()) return;
    removeSelectionOr(cursorPosition(), cursorPosition() + 1);
}

void TcxMaskEdit::backspace() {
    if (isReadOnly()) return;
    removeSelectionOr(cursorPosition() - 1, cursorPosition());
}

void TcxMaskEdit::insert(const QString& text) {
    if (isReadOnly()) return;
    if (!insertChars(text)) beep();
}

void TcxMaskEdit::paste() {
    if (isReadOnly()) return;
    insert(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void TcxMaskEdit::cut() {
    if (isReadOnly() || !hasSelectedText() || echoMode() != Normal) return;
    copy();
    removeRange(selectionStart(), selectionStart() + selectionLength());
}

void TcxMaskEdit::undo() {
    if (isReadOnly()) return;
    if (const std::optional<State> back = model_.undo(state())) {
        restore(*back);
        emit textEdited(text());
    }
}

void TcxMaskEdit::redo() {
    if (isReadOnly()) return;
    if (const std::optional<State> forward = model_.redo(state())) {
        restore(*forward);
        emit textEdited(text());
    }
}

void TcxMaskEdit::repairForeignChange(const QString& t) {
    std::size_t cursor = cursorPosition();
    setTextQuietly(qs(model_.repair(u16(t), &cursor)));
    setCursorPosition(int(cursor));
}

void TcxMaskEdit::beep() {
    if (!beepOnError_) return;
    if (beepHook)
        beepHook();
    else
        QApplication::beep();
}

// --- keys -----------------------------------------------------------------------

void TcxMaskEdit::handleKeyPress(QKeyEvent* event) {
    if (handleLeavingKey(event)) return;
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (handleEditingKey(event)) return;

    const Qt::KeyboardModifiers mods = event->modifiers();
    const QString typed = event->text();
    const bool control = (mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
                         !((mods & Qt::ControlModifier) && (mods & Qt::AltModifier));
    bool printable = !typed.isEmpty() && !control;
    for (QChar c : typed)
        if (!c.isPrint() && !c.isSurrogate()) printable = false;
    if (printable) {
        // Each character goes in only when it can follow the text before the cursor.
        if (!insertChars(typed)) beep();
        return;
    }
    // Moving, selecting, copying.
    passKeyToQt(event);
}

bool TcxMaskEdit::handleLeavingKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();
    // Keys that switch the page of a page control would carry the focus away.
    const bool switchesPage =
        ((mods & Qt::ControlModifier) && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) ||
        ((mods & (Qt::ControlModifier | Qt::AltModifier)) &&
         (key == Qt::Key_PageUp || key == Qt::Key_PageDown));
    if (switchesPage && wouldFailValidation()) {
        rejectExit();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (wouldFailValidation()) rejectExit();
        return true;  // nothing else happens: no default button is clicked
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (!modifiedAfterEnter()) {
            event->ignore();
            return true;
        }
        const State before = state();
        apply(before, model_.entryText());
        model_.revert();
        return true;
    }
    return false;
}

bool TcxMaskEdit::handleEditingKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!hasSelectedText()) cursorWordBackward(true);
        del();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!hasSelectedText()) cursorWordForward(true);
        del();
    } else if (event->matches(QKeySequence::DeleteEndOfLine))
        removeRange(hasSelectedText() ? selectionStart() : cursorPosition(), int(text().size()));
    else if (event->matches(QKeySequence::DeleteCompleteLine))
        removeRange(0, int(text().size()));
    else if (key == Qt::Key_Backspace && !(mods & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        backspace();
    else if (key == Qt::Key_Delete && !(mods & ~Qt::KeypadModifier))
        del();
    else
        return false;
    return true;
}

void TcxMaskEdit::passKeyToQt(QKeyEvent* event) {
    const State before = state();
    quiet_ = true;
    QLineEdit::keyPressEvent(event);
    quiet_ = false;
    const QString after = text();
    if (after == qs(before.text)) return;
    std::size_t cursor = cursorPosition();
    const std::u16string kept = model_.mask().filter(u16(after), &cursor);
    setTextQuietly(qs(before.text));
    apply(before, engine::MaskedText::Change{kept, int(cursor)});
}

void TcxMaskEdit::handleInputMethod(QInputMethodEvent* event) {
    // Composition is off; a committed string still goes through the mask.
    if (!isReadOnly() && !event->commitString().isEmpty() && !insertChars(event->commitString()))
        beep();
    event->accept();
}

// --- entering and leaving -------------------------------------------------------

namespace {
// Focus changes that do not leave the field in the window's sense: the window lost
// activation, or a menu or popup opened over it.
bool staysInField(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}
}  // namespace

void TcxMaskEdit::handleFocusIn(QFocusEvent* event) {
    if (!reclaiming_ && !(entered_ && staysInField(event->reason()))) {
        entered_ = true;
        model_.enter(u16(text()));
    }
    QLineEdit::focusInEvent(event);
}

void TcxMaskEdit::handleFocusOut(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (!entered_ || staysInField(reason)) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    if (wouldFailValidation() && isVisible() && isEnabled()) {
        // The focus was moved by a road the field could not refuse beforehand (a
        // program's setFocus): take it back at once. A field that was hidden or
        // disabled meanwhile cannot hold the focus and lets it go without its exit.
        QLineEdit::focusOutEvent(event);
        reclaiming_ = true;
        setFocus(Qt::OtherFocusReason);
        reclaiming_ = false;
        rejectExit();
        return;
    }
    entered_ = false;
    QLineEdit::focusOutEvent(event);
    // A field whose page was switched away is hidden by the time its focus goes, but it
    // is left as by any other move; only a disabled field lets the focus go without
    // its exit.
    if (isEnabled() && window()->isVisible()) platform::invoke(OnExit, this);
}

bool TcxMaskEdit::handleFocusNextPrev(bool next) {
    // Tab and Shift+Tab; also Qt's own moves when the field is hidden or disabled,
    // which are let through.
    if (hasFocus() && isVisible() && isEnabled() && wouldFailValidation()) {
        rejectExit();
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void TcxMaskEdit::rejectExit() {
    selectAll();
    beep();
    if (errorPending_) return;
    errorPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            errorPending_ = false;
            platform::guarded([] {
                if (Application) Application->ShowException(invalidMessage());
            });
        },
        Qt::QueuedConnection);
}
