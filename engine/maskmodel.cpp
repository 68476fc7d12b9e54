#include "engine/maskmodel.h"

#include <string_view>

namespace engine {

// A cursor over the mask's text, which reads it an item at a time.
class MaskModel::Reader {
public:
    explicit Reader(std::u16string_view mask) : mask_(mask) {}

    // Skips blanks; the character there, or kEnd at the end of the mask.
    static constexpr int kEnd = -1;
    int peek() {
        while (i_ < mask_.size() && mask_[i_] == u' ') ++i_;
        return i_ < mask_.size() ? int(mask_[i_]) : kEnd;
    }
    void skip() { ++i_; }
    // Reads one item; false at the end of the mask or of a group.
    bool readItem(Item& item) {
        const int c = peek();
        if (c == kEnd || c == u')' || c == u'(') return false;
        if (c == u'\\' && i_ + 1 < mask_.size()) {
            item = mask_[i_ + 1] == u'd' ? Item{true, 0} : Item{false, mask_[i_ + 1]};
            i_ += 2;
        } else {
            item = Item{false, mask_[i_]};
            ++i_;
        }
        return true;
    }
    // Whether a "?" follows (blanks between are allowed); consumes it.
    bool readOptional() {
        if (peek() != u'?') return false;
        ++i_;
        return true;
    }

private:
    std::u16string_view mask_;
    std::size_t i_ = 0;
};

// The mask is read into a flat list of single-character items. An optional group
// becomes its items in order, the first one remembering where the group ends, so that
// the matcher may jump over the whole group. Matching follows every place a text can
// have reached at once, since optional items make the match ambiguous (in the account
// mask a digit after the first "-" may be a middle digit or, after the second "-", a
// control digit).
MaskModel::MaskModel(const std::u16string& mask) {
    Reader reader(mask);
    for (int c = reader.peek(); c != Reader::kEnd; c = reader.peek()) {
        const std::size_t first = items_.size();
        if (c == u'(') {
            readGroup(reader);
        } else if (c == u')') {  // a stray ")" stands for nothing
            reader.skip();
            continue;
        } else {
            Item item{};
            reader.readItem(item);
            items_.push_back(item);
        }
        if (reader.readOptional()) markOptional(first);
    }
}

// A group "( ... )": its items, then its ")". A "(" inside ends the group too: nested
// groups are not part of the language.
void MaskModel::readGroup(Reader& reader) {
    reader.skip();
    Item item{};
    while (reader.readItem(item)) items_.push_back(item);
    const int end = reader.peek();
    if (end == u')' || end == u'(') reader.skip();
}

void MaskModel::markOptional(std::size_t first) {
    if (first < items_.size()) {
        items_[first].optional = true;
        items_[first].skipTo = items_.size();
    }
}

MaskModel::States MaskModel::start() const {
    States s(items_.size() + 1, false);
    s[0] = true;
    close(s);
    return s;
}

void MaskModel::close(States& states) const {
    // Jumps only go forward, so one pass in order reaches every place.
    for (std::size_t p = 0; p < items_.size(); ++p)
        if (states[p] && items_[p].optional) states[items_[p].skipTo] = true;
}

bool MaskModel::step(const States& from, char16_t c, States& to) const {
    to.assign(items_.size() + 1, false);
    bool moved = false;
    for (std::size_t p = 0; p < items_.size(); ++p) {
        if (!from[p]) continue;
        const Item& item = items_[p];
        const bool fits = item.digit ? (c >= u'0' && c <= u'9') : c == item.literal;
        if (fits) {
            to[p + 1] = true;
            moved = true;
        }
    }
    if (moved) close(to);
    return moved;
}

bool MaskModel::any(const States& states) {
    for (bool b : states)
        if (b) return true;
    return false;
}

bool MaskModel::isPrefix(const std::u16string& text) const {
    States s = start();
    States next;
    for (char16_t c : text) {
        if (!step(s, c, next)) return false;
        s.swap(next);
    }
    // Every place can still reach the end, since each item admits some character.
    return any(s);
}

bool MaskModel::isComplete(const std::u16string& text) const {
    States s = start();
    States next;
    for (char16_t c : text) {
        if (!step(s, c, next)) return false;
        s.swap(next);
    }
    return s.back();
}

std::size_t MaskModel::maxLength() const { return items_.size(); }

std::u16string MaskModel::filter(const std::u16string& text) const { return filter(text, nullptr); }

std::u16string MaskModel::filter(const std::u16string& text, std::size_t* position) const {
    std::u16string kept;
    std::size_t mapped = 0;
    States s = start();
    States next;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (position && i == *position) mapped = kept.size();
        if (step(s, text[i], next)) {
            kept.push_back(text[i]);
            s.swap(next);
        }
    }
    if (position) *position = *position >= text.size() ? kept.size() : mapped;
    return kept;
}

}  // namespace engine
