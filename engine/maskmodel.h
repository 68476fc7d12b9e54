#pragma once
// The regular-expression mask language of the masked fields, without Qt:
// "\d" one decimal digit, "-" itself, "(item)?" an optional item; blanks only
// separate items. A backslash before any other character makes it literal, and a
// group may hold several items, taken all or none.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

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
    // The same, and maps a position in `text` (a count of characters from its start)
    // to the position just after the characters kept from that part.
    std::u16string filter(const std::u16string& text, std::size_t* position) const;

private:
    struct Item {
        bool digit;  // any decimal digit, else `literal` itself
        char16_t literal;
        bool optional = false;   // first item of an optional group
        std::size_t skipTo = 0;  // for the first item of an optional group: the item after it
    };
    // A set of places between items that a text read so far can have reached.
    using States = std::vector<bool>;
    // Reading the mask: a cursor over its text.
    class Reader;

    void readGroup(Reader& reader);
    void markOptional(std::size_t first);

    States start() const;
    void close(States& states) const;
    bool step(const States& from, char16_t c, States& to) const;
    static bool any(const States& states);

    std::vector<Item> items_;
};

}  // namespace engine
