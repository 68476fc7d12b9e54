#pragma once
// The editing model of a masked field, without any widget: the mask's rules for
// typing, deleting, pasting and assigning text, the undo history of whole texts, and
// whether the user has changed the text since entering the field. The widget
// (TcxMaskEdit) keeps the text, cursor and selection on the screen, hands them in as a
// State and puts back what comes out; this class decides what a change makes of them.
//
// A typed or pasted character goes in only when the text before the cursor followed by
// it can still become complete and the text after the cursor can still follow it
// (typing never drops what stands behind the cursor); after a deletion the characters
// behind the cursor that can no longer follow are removed. Undo and redo only ever
// bring back texts the mask admitted.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/maskmodel.h"

namespace engine {

class MaskedText {
public:
    // Text, cursor and selection of the field (positions in UTF-16 units).
    struct State {
        std::u16string text;
        int cursor = 0;
        int selectionStart = -1;  // -1: nothing selected
        int selectionLength = 0;
        bool operator==(const State&) const = default;
    };
    // The text after a change, with the cursor where it goes.
    struct Change {
        std::u16string text;
        int cursor = 0;
        bool operator==(const Change&) const = default;
    };

    void setMask(const std::u16string& mask) { mask_ = MaskModel(mask); }
    const MaskModel& mask() const { return mask_; }

    // Text assigned by the program: what the mask admits of it, one character after
    // another. The undo history is cleared. A field `entered` keeps counting as the
    // user's; otherwise the text becomes the one the field is entered with next.
    std::u16string assign(const std::u16string& text, bool entered);
    // A text that reached the field by another road, brought back within the mask and
    // counted as the user's change; `cursor` moves with the characters kept.
    std::u16string repair(const std::u16string& text, std::size_t* cursor);

    // `chars` typed or pasted at the cursor (over the selection); `all` tells whether
    // every character went in. Nothing when none did.
    std::optional<Change> insert(const State& now, std::u16string_view chars, bool* all) const;
    // [from, to) removed, and what can then no longer follow; nothing when the range
    // is empty.
    std::optional<Change> remove(const State& now, int from, int to) const;
    // The selection removed when there is one, else [from, to).
    std::optional<Change> removeSelectionOr(const State& now, int from, int to) const;
    // The text the field was entered with, cursor at its end (Esc).
    Change entryText() const { return {entryText_, int(entryText_.size())}; }

    // Records the user's change from `before` to `after`: false (nothing recorded)
    // when the text stays as it was.
    bool commit(const State& before, const Change& after);
    // The user's Esc: the text counts as unchanged again.
    void revert() { edited_ = false; }

    // The state to go back (or forward) to, `now` being recorded for the way back;
    // nothing when the history is empty.
    std::optional<State> undo(const State& now) { return travel(undo_, redo_, now); }
    std::optional<State> redo(const State& now) { return travel(redo_, undo_, now); }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // The focus arrived: the text counts as unchanged, and Esc brings back `text`.
    void enter(const std::u16string& text);
    // Whether the user changed the text since entering (also when it has come back to
    // what it was).
    bool edited() const { return edited_; }
    // Whether leaving now would fail validation: changed, neither empty nor complete.
    bool wouldFailValidation(const std::u16string& text) const;

    // How many states undo keeps.
    static constexpr std::size_t kUndoDepth = 100;

private:
    using History = std::deque<State>;
    // Takes the last state of `from`, recording `now` on `to`.
    std::optional<State> travel(History& from, History& to, const State& now);

    MaskModel mask_;
    History undo_;
    History redo_;
    std::u16string entryText_;
    bool edited_ = false;
};

}  // namespace engine
