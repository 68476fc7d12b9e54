#include "platform/maskedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/application.h"
#include "platform/fonts.h"

std::function<void()> TcxMaskEdit::beepHook;

namespace {

constexpr int kUndoDepth = 100;

const QString& invalidMessage() {
    static const QString message = QStringLiteral("The edit value is invalid");
    return message;
}

std::u16string u16(const QString& s) { return s.toStdU16String(); }
QString qs(const std::u16string& s) { return QString::fromStdU16String(s); }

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
            if (!quiet_ && !model_.isPrefix(u16(t))) repairForeignChange(t);
        });
    });
}

void TcxMaskEdit::setMaskKind(TcxEditMaskKind kind) { kind_ = kind; }

void TcxMaskEdit::setEditMask(const QString& mask) {
    mask_ = mask;
    model_ = engine::MaskModel(u16(mask));
    setText(text());
}

void TcxMaskEdit::setBeepOnError(bool beep) { beepOnError_ = beep; }
void TcxMaskEdit::setHint(const QString& hint) { setToolTip(hint); }

void TcxMaskEdit::setText(const QString& text) {
    const QString kept = qs(model_.filter(u16(text)));
    undo_.clear();
    redo_.clear();
    setTextQuietly(kept);
    if (!hasFocus()) {
        // Assigned while the user is elsewhere: this is the text the field is entered
        // with next, not a change of the user's.
        entryText_ = kept;
        edited_ = false;
    }
}

// Typing counts, even when the text has come back to what it was: a field the user
// typed in and erased again is a changed field. Only Esc undoes the change.
bool TcxMaskEdit::modifiedAfterEnter() const { return edited_; }

bool TcxMaskEdit::wouldFailValidation() const {
    if (!modifiedAfterEnter()) return false;
    const QString t = text();
    return !t.isEmpty() && !model_.isComplete(u16(t));
}

// --- editing --------------------------------------------------------------------

TcxMaskEdit::State TcxMaskEdit::state() const {
    return {text(), cursorPosition(), hasSelectedText() ? selectionStart() : -1,
            hasSelectedText() ? selectionLength() : 0};
}

void TcxMaskEdit::restore(const State& s) {
    setTextQuietly(s.text);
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

void TcxMaskEdit::commitEdit(const State& before, const QString& text, int cursor) {
    if (text == before.text) {
        setCursorPosition(cursor);
        return;
    }
    undo_.append(before);
    if (undo_.size() > kUndoDepth) undo_.removeFirst();
    redo_.clear();
    setTextQuietly(text);
    setCursorPosition(cursor);
    edited_ = true;
    emit textEdited(text);
}

bool TcxMaskEdit::insertChars(const QString& chars) {
    // Typing never costs the user the text after the cursor: a character goes in only
    // when the text before it followed by it can still become complete and the rest
    // of the text can still follow it.
    const State before = state();
    const int from = before.selectionLength > 0 ? before.selectionStart : before.cursor;
    const QString tail = before.text.mid(from + before.selectionLength);
    QString kept = before.text.left(from);
    bool all = true;
    for (QChar c : chars) {
        if (model_.isPrefix(u16(kept + c + tail)))
            kept += c;
        else
            all = false;
    }
    if (kept.size() == from) return all;  // nothing went in: the text stays as it was
    commitEdit(before, kept + tail, int(kept.size()));
    return all;
}

void TcxMaskEdit::removeRange(int from, int to) {
    const State before = state();
    from = qBound(0, from, int(before.text.size()));
    to = qBound(from, to, int(before.text.size()));
    if (from == to) return;
    std::size_t cursor = from;
    const QString result =
        qs(model_.filter(u16(before.text.left(from) + before.text.mid(to)), &cursor));
    commitEdit(before, result, int(cursor));
}

void TcxMaskEdit::removeSelectionOr(int from, int to) {
    if (hasSelectedText())
        removeRange(selectionStart(), selectionStart() + selectionLength());
    else
        removeRange(from, to);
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
    if (isReadOnly() || undo_.isEmpty()) return;
    redo_.append(state());
    restore(undo_.takeLast());
    edited_ = true;
    emit textEdited(text());
}

void TcxMaskEdit::redo() {
    if (isReadOnly() || redo_.isEmpty()) return;
    undo_.append(state());
    restore(redo_.takeLast());
    edited_ = true;
    emit textEdited(text());
}

void TcxMaskEdit::repairForeignChange(const QString& t) {
    std::size_t cursor = cursorPosition();
    const QString kept = qs(model_.filter(u16(t), &cursor));
    setTextQuietly(kept);
    setCursorPosition(int(cursor));
    edited_ = true;
}

void TcxMaskEdit::beep() {
    if (!beepOnError_) return;
    if (beepHook)
        beepHook();
    else
        QApplication::beep();
}

void TcxMaskEdit::handleKeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();

    // Keys that switch the page of a page control would carry the focus away.
    const bool switchesPage =
        ((mods & Qt::ControlModifier) && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) ||
        ((mods & (Qt::ControlModifier | Qt::AltModifier)) &&
         (key == Qt::Key_PageUp || key == Qt::Key_PageDown));
    if (switchesPage && wouldFailValidation()) {
        rejectExit();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (wouldFailValidation()) rejectExit();
        return;  // nothing else happens: no default button is clicked
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (!modifiedAfterEnter()) {
            event->ignore();
            return;
        }
        const State before = state();
        commitEdit(before, entryText_, int(entryText_.size()));
        edited_ = false;
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Undo)) return undo();
    if (event->matches(QKeySequence::Redo)) return redo();
    if (event->matches(QKeySequence::Paste)) return paste();
    if (event->matches(QKeySequence::Cut)) return cut();
    if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!hasSelectedText()) cursorWordBackward(true);
        return del();
    }
    if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!hasSelectedText()) cursorWordForward(true);
        return del();
    }
    if (event->matches(QKeySequence::DeleteEndOfLine)) {
        return removeRange(hasSelectedText() ? selectionStart() : cursorPosition(),
                           int(text().size()));
    }
    if (event->matches(QKeySequence::DeleteCompleteLine)) return removeRange(0, int(text().size()));
    if (key == Qt::Key_Backspace && !(mods & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return backspace();
    if (key == Qt::Key_Delete && !(mods & ~Qt::KeypadModifier)) return del();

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

    // Moving, selecting, copying: Qt's own handling. Should any other key change the
    // text, it is brought back within the mask and recorded as the user's change.
    const State before = state();
    quiet_ = true;
    QLineEdit::keyPressEvent(event);
    quiet_ = false;
    const QString after = text();
    if (after != before.text) {
        std::size_t cursor = cursorPosition();
        const QString kept = qs(model_.filter(u16(after), &cursor));
        setTextQuietly(before.text);
        commitEdit(before, kept, int(cursor));
    }
}

void TcxMaskEdit::handleInputMethod(QInputMethodEvent* event) {
    // Composition is off; a committed string still goes through the mask.
    if (!isReadOnly() && !event->commitString().isEmpty() && !insertChars(event->commitString()))
        beep();
    event->accept();
}

void TcxMaskEdit::handleContextMenu(QContextMenuEvent* event) {
    // Qt's standard menu calls QLineEdit's own slots; this one calls the field's.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction* action = menu->addAction(QLineEdit::tr(text));
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [slot] { platform::guarded(slot); });
    };
    add("&Undo", QKeySequence::Undo, editable && isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, editable && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, editable && selected, [this] { cut(); });
    add("&Copy", QKeySequence::Copy, selected, [this] { copy(); });
    add("&Paste", QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(); });
    add("Delete", QKeySequence::UnknownKey, editable && selected, [this] { del(); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void TcxMaskEdit::handleMouseRelease(QMouseEvent* event) {
    // The X11 middle-button paste, through the mask.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Text is dropped only into the field that has the focus: a drop elsewhere would
// change a field the user has not entered, bypassing its validation.
void TcxMaskEdit::handleDragEnter(QDragEnterEvent* event) {
    if (hasFocus() && !isReadOnly() && event->mimeData()->hasText())
        QLineEdit::dragEnterEvent(event);
    else
        event->ignore();
}

void TcxMaskEdit::handleDragMove(QDragMoveEvent* event) {
    if (hasFocus() && !isReadOnly() && event->mimeData()->hasText())
        QLineEdit::dragMoveEvent(event);
    else
        event->ignore();
}

void TcxMaskEdit::handleDrop(QDropEvent* event) {
    if (!hasFocus() || isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const int at = cursorPositionAt(event->position().toPoint());
    deselect();
    setCursorPosition(at);
    insert(event->mimeData()->text());
    event->setDropAction(Qt::CopyAction);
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
        edited_ = false;
        entryText_ = text();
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
