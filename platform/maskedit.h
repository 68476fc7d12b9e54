#pragma once
// Masked field: a single-line edit whose text is always the beginning of a text
// matching its regular-expression mask, validated when the user leaves it.
//
// Every change the user makes goes through the mask, as the field's editing model
// (engine::MaskedText) rules it: typing, pasting and dropping, deleting, undo and
// redo. This class maps keys, the mouse, the clipboard and the focus onto that model
// and leaves cursor movement, selection and painting to QLineEdit.

#include <QLineEdit>
#include <functional>
#include <optional>

#include "engine/maskedtext.h"
#include "platform/events.h"
#include "platform/fieldexit.h"

enum TcxEditMaskKind { emkStandard, emkRegExpr, emkRegExprEx };

class TcxMaskEdit : public QLineEdit, public platform::ValidatedOnExit {
    Q_OBJECT
public:
    TcxMaskEdit(QWidget* parent, const QString& name);

    // Stored only: every mask is read as a regular expression (emkRegExpr).
    void setMaskKind(TcxEditMaskKind kind);
    TcxEditMaskKind maskKind() const { return kind_; }
    // Setting the mask passes the current text through it, as assigned text.
    void setEditMask(const QString& mask);
    QString editMask() const { return mask_; }
    const engine::MaskModel& maskModel() const { return model_.mask(); }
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
    bool isUndoAvailable() const { return model_.canUndo(); }
    bool isRedoAvailable() const { return model_.canRedo(); }

    // Raised when the focus leaves the field (after a successful validation).
    TNotifyEvent OnExit;

    // The sound of a refused key or a failed validation. Empty: the system beep.
    // Tests set it to count beeps.
    static std::function<void()> beepHook;

protected:
    // Qt's entry points, each guarded at its boundary (platform::guarded).
    // clang-format off
    void keyPressEvent(QKeyEvent* e) override { platform::guarded([&] { handleKeyPress(e); }); }
    void inputMethodEvent(QInputMethodEvent* e) override {
        platform::guarded([&] { handleInputMethod(e); });
    }
    void focusInEvent(QFocusEvent* e) override { platform::guarded([&] { handleFocusIn(e); }); }
    void focusOutEvent(QFocusEvent* e) override { platform::guarded([&] { handleFocusOut(e); }); }
    bool focusNextPrevChild(bool next) override {
        return platform::guarded(true, [&] { return handleFocusNextPrev(next); });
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
    // clang-format on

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

    // Keys that would leave the field or that the field answers itself (Enter, Esc,
    // the keys that switch pages). True when the key has been dealt with.
    bool handleLeavingKey(QKeyEvent* event);
    // The editing shortcuts, through the mask. True when the key was one of them.
    bool handleEditingKey(QKeyEvent* event);
    // Qt's own handling of any other key; a change of the text it makes is brought
    // back within the mask and recorded as the user's.
    void passKeyToQt(QKeyEvent* event);

    using State = engine::MaskedText::State;
    State state() const;
    void restore(const State& state);
    // Puts in `chars` at the cursor (over the selection). False when one was left out.
    bool insertChars(const QString& chars);
    // Removes [from, to) and what can then no longer follow.
    void removeRange(int from, int to);
    void removeSelectionOr(int from, int to);
    // Shows a change of the user's from `before` and records it.
    void apply(const State& before, const std::optional<engine::MaskedText::Change>& change);
    void setTextQuietly(const QString& text);
    void repairForeignChange(const QString& text);
    void beep();

    QString mask_;
    engine::MaskedText model_;
    TcxEditMaskKind kind_ = emkRegExpr;
    bool beepOnError_ = false;

    bool entered_ = false;     // has received the focus and not left since
    bool reclaiming_ = false;  // taking the focus back after a failed exit
    bool errorPending_ = false;
    bool quiet_ = false;  // the field itself is setting the text
};
