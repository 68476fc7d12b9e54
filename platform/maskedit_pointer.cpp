// The masked field's mouse, menu and drag-and-drop: each road by which text reaches
// the field goes through the mask as typing does.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/maskedit.h"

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
    add("&Paste", QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { paste(); });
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
