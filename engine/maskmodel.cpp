#include "engine/maskmodel.h"

namespace engine {

// The mask is read into a flat list of single-character items. An optional group
// becomes its items in order, the first one remembering where the group ends, so that
// the matcher may jump over the whole group. Matching follows every place a text can
// have reached at once, since optional items make the match ambiguous (in the account
// mask a digit after the first "-" may be a middle digit or, after the second "-", a
// control digit).
MaskModel::MaskModel(const std::u16string& mask) {
    std::size_t i = 0;
    const std::size_t n = mask.size();
    auto skipBlanks = [&] {
        while (i < n && mask[i] == u' ') ++i;
    };
    // Reads one item at mask[i]; false at the end of the mask or of a group.
    auto readItem = [&](Item& item) -> bool {
        skipBlanks();
        if (i >= n || mask[i] == u')' || mask[i] == u'(') return false;
        if (mask[i] == u'\\' && i + 1 < n) {
            item = mask[i + 1] == u'd' ? Item{true, 0} : Item{false, mask[i + 1]};
            i += 2;
        } else {
            item = Item{false, mask[i]};
            ++i;
        }
        return true;
    };
    // Whether a "?" follows (blanks between are allowed); consumes it.
    auto readOptional = [&] {
        std::size_t j = i;
        while (j < n && mask[j] == u' ') ++j;
        if (j < n && mask[j] == u'?') {
            i = j + 1;
            return true;
        }
        return false;
    };
    auto markOptional = [&](std::size_t first) {
        if (first < items_.size()) {
            items_[first].optional = true;
            items_[first].skipTo = items_.size();
        }
    };
    while (true) {
        skipBlanks();
        if (i >= n) break;
        const std::size_t first = items_.size();
        if (mask[i] == u'(') {
            ++i;
            Item item{};
            while (readItem(item)) items_.push_back(item);
            skipBlanks();
            if (i < n && mask[i] == u')')
                ++i;
            else if (i < n && mask[i] == u'(')
                ++i;                   // nested groups are not part of the language
        } else if (mask[i] == u')') {  // a stray ")" stands for nothing
            ++i;
            continue;
        } else {
            Item item{};
            readItem(item);
            items_.push_back(item);
        }
        if (readOptional()) markOptional(first);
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
