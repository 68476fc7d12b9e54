#pragma once
// Masked field: a single-line edit whose text is always the beginning of a text
// matching its regular-expression mask, validated when the user leaves it.
//
// Every change the user makes goes through the mask: a typed character goes in only
// when the text before the cursor followed by it can still become complete and the
// text after the cursor can still follow it (typing never drops what stands behind
// the cursor); pasted or dropped text goes in character by character, each one that
// cannot go in so being left out; after a deletion the characters behind the cursor
// that can no longer follow are removed. The field keeps its own undo history of whole texts, so undo and redo only
// ever bring back texts the mask admitted.

#include <QLineEdit>
#include <QList>
#include <functional>

#include "platform/events.h"
#include "platform/fieldexit.h"
#include "engine/maskmodel.h"

enum TcxEditMaskKind { emkStandard, emkRegExpr, emkRegExprEx };

class TcxMaskEdit : public QLineEdit, public platform::ValidatedOnExit {
    Q_OBJECT
public:
    TcxMaskEdit(QWidget* parent, const QString& name);

    void setMaskKind(TcxEditMaskKind kind);
    TcxEditMaskKind maskKind() const { return kind_; }
    // Setting the mask passes the current text through it, as assigned text.
    void setEditMask(const QString& mask);
    QString editMask() const { return mask_; }
    const engine::MaskModel& maskModel() const { return model_; }
    void setBeepOnError(bool beep);
    bool beepOnError() const { return beepOnError_; }
    // The hint, shown as a tooltip.
    void setHint(const QString& hint);

    // Text assigned by the program: keeps what the mask admits one after another.
    // Hides QLineEdit::setText on purpose; always reach the field through this type.
    // The text does not count as changed by the user.
    void setText(const QString& text);

    // Whether the user has changed the text since the field received the focus (also
    // when the text has come back to what it was); Esc makes it unchanged again.
    bool modifiedAfterEnter() const;
    // Whether leaving the field now would fail its validation: the text was changed
    // by the user and is neither empty nor complete.
    bool wouldFailValidation() const override;
    // The validation error: focus stays, whole text selected, beep, error box (queued
    // so that no modal box runs inside the event that tried to move the focus).
    void rejectExit() override;

    // The editing operations, through the mask (they hide QLineEdit's own).
    void undo();
    void redo();
    void cut();
    void paste();
    void insert(const QString& text);
    void del();
    void backspace();
    bool isUndoAvailable() const { return !undo_.isEmpty(); }
    bool isRedoAvailable() const { return !redo_.isEmpty(); }

    // Raised when the focus leaves the field (after a successful validation).
    TNotifyEvent OnExit;

    // The sound of a refused key or a failed validation. Empty: the system beep.
    // Tests set it to count beeps.
    static std::function<void()> beepHook;

protected:
    // Qt's entry points, each guarded at its boundary (platform::guarded).
    void keyPressEvent(QKeyEvent* e) override { platform::guarded([&] { handleKeyPress(e); }); }
    void inputMethodEvent(QInputMethodEvent* e) override {
        platform::guarded([&] { handleInputMethod(e); });
    }
    void focusInEvent(QFocusEvent* e) override { platform::guarded([&] { handleFocusIn(e); }); }
    void focusOutEvent(QFocusEvent* e) override { platform::guarded([&] { handleFocusOut(e); }); }
    bool focusNextPrevChild(bool next) override {
        bool done = true;
        platform::guarded([&] { done = handleFocusNextPrev(next); });
        return done;
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        platform::guarded([&] { handleContextMenu(e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        platform::guarded([&] { handleMouseRelease(e); });
    }
    void dragEnterEvent(QDragEnterEvent* e) override { platform::guarded([&] { handleDragEnter(e); }); }
    void dragMoveEvent(QDragMoveEvent* e) override { platform::guarded([&] { handleDragMove(e); }); }
    void dropEvent(QDropEvent* e) override { platform::guarded([&] { handleDrop(e); }); }

private:
    void handleKeyPress(QKeyEvent* event);
    void handleInputMethod(QInputMethodEvent* event);
    void handleFocusIn(QFocusEvent* event);
    void handleFocusOut(QFocusEvent* event);
    bool handleFocusNextPrev(bool next);
    void handleContextMenu(QContextMenuEvent* event);
    void handleMouseRelease(QMouseEvent* event);
    void handleDragEnter(QDragEnterEvent* event);
    void handleDragMove(QDragMoveEvent* event);
    void handleDrop(QDropEvent* event);

    struct State {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    State state() const;
    void restore(const State& state);
    // Puts in `chars` at the cursor (over the selection), each one that can follow
    // the text before it and be followed by the rest. False when one was left out.
    bool insertChars(const QString& chars);
    // Removes [from, to) and what can then no longer follow.
    void removeRange(int from, int to);
    void removeSelectionOr(int from, int to);
    // Records a user's change from `before` to `text` with the cursor at `cursor`.
    void commitEdit(const State& before, const QString& text, int cursor);
    void setTextQuietly(const QString& text);
    void repairForeignChange(const QString& text);
    void beep();

    QString mask_;
    engine::MaskModel model_;
    TcxEditMaskKind kind_ = emkRegExpr;
    bool beepOnError_ = false;

    bool entered_ = false;     // has received the focus and not left since
    bool edited_ = false;      // the user changed something since entering
    bool reclaiming_ = false;  // taking the focus back after a failed exit
    bool errorPending_ = false;
    bool quiet_ = false;       // the field itself is setting the text
    QString entryText_;
    QList<State> undo_;
    QList<State> redo_;
};
