#pragma once
// The regular-expression mask language of the masked fields, without Qt:
// "\d" one decimal digit, "-" itself, "(item)?" an optional item; blanks only
// separate items.

#include <string>
#include <vector>

namespace platform {

class MaskModel {
public:
    MaskModel() = default;
    explicit MaskModel(const std::u16string& mask);

    // Whether `text` is the beginning of some complete text (the empty text is).
    bool isPrefix(const std::u16string& text) const;
    // Whether `text` matches the whole mask.
    bool isComplete(const std::u16string& text) const;
    // The length of the longest text the mask admits.
    std::size_t maxLength() const;
    // Text assigned by the program: keeps, from first to last, each character that can
    // follow those kept so far; a complete text and the empty text stay whole.
    std::u16string filter(const std::u16string& text) const;

private:
    struct Item {
        char16_t kind;  // 'd' for a digit, otherwise the literal character
        bool optional;
    };
    std::vector<Item> items_;
};

}  // namespace platform
