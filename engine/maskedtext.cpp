#include "engine/maskedtext.h"

#include <algorithm>

namespace engine {

std::u16string MaskedText::assign(const std::u16string& text, bool entered) {
    std::u16string kept = mask_.filter(text);
    undo_.clear();
    redo_.clear();
    if (!entered) {
        // Assigned while the user is elsewhere: this is the text the field is entered
        // with next, not a change of the user's.
        entryText_ = kept;
        edited_ = false;
    }
    return kept;
}

std::u16string MaskedText::repair(const std::u16string& text, std::size_t* cursor) {
    edited_ = true;
    return mask_.filter(text, cursor);
}

std::optional<MaskedText::Change> MaskedText::insert(const State& now, std::u16string_view chars,
                                                     bool* all) const {
    // Typing never costs the user the text after the cursor: a character goes in only
    // when the text before it followed by it can still become complete and the rest
    // of the text can still follow it.
    const int from = now.selectionLength > 0 ? now.selectionStart : now.cursor;
    const std::u16string tail = now.text.substr(std::min<std::size_t>(
        now.text.size(), std::size_t(from) + std::size_t(now.selectionLength)));
    std::u16string kept = now.text.substr(0, std::size_t(from));
    *all = true;
    for (const char16_t c : chars) {
        if (mask_.isPrefix(kept + c + tail))
            kept += c;
        else
            *all = false;
    }
    if (kept.size() == std::size_t(from)) return std::nullopt;  // nothing went in
    const int cursor = int(kept.size());
    return Change{kept + tail, cursor};
}

std::optional<MaskedText::Change> MaskedText::remove(const State& now, int from, int to) const {
    const int size = int(now.text.size());
    from = std::clamp(from, 0, size);
    to = std::clamp(to, from, size);
    if (from == to) return std::nullopt;
    std::size_t cursor = std::size_t(from);
    std::u16string rest = now.text.substr(0, std::size_t(from)) + now.text.substr(std::size_t(to));
    std::u16string text = mask_.filter(rest, &cursor);
    return Change{std::move(text), int(cursor)};
}

std::optional<MaskedText::Change> MaskedText::removeSelectionOr(const State& now, int from,
                                                                int to) const {
    if (now.selectionLength > 0)
        return remove(now, now.selectionStart, now.selectionStart + now.selectionLength);
    return remove(now, from, to);
}

bool MaskedText::commit(const State& before, const Change& after) {
    if (after.text == before.text) return false;
    undo_.push_back(before);
    if (undo_.size() > kUndoDepth) undo_.pop_front();
    redo_.clear();
    edited_ = true;
    return true;
}

std::optional<MaskedText::State> MaskedText::travel(History& from, History& to, const State& now) {
    if (from.empty()) return std::nullopt;
    to.push_back(now);
    State state = std::move(from.back());
    from.pop_back();
    edited_ = true;
    return state;
}

void MaskedText::enter(const std::u16string& text) {
    edited_ = false;
    entryText_ = text;
}

bool MaskedText::wouldFailValidation(const std::u16string& text) const {
    return edited_ && !text.empty() && !mask_.isComplete(text);
}

}  // namespace engine
