#pragma once
// What the windows' masked fields admit, for text that arrives on a command line or
// in a file instead of being typed: a run of parts, each a count of digits or a "-".
// A character is refused where no text of the format could begin with the characters
// before it followed by that one, as the field refuses the key; a text is complete
// when it matches the whole format, as the field demands on leaving.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cli {

struct Part {
    char dash;            // '-' for a dash, 0 for digits
    unsigned char least;  // digits: fewest (a dash: 1 required, 0 optional)
    unsigned char most;   // digits: most
};

class Format {
public:
    Format(std::initializer_list<Part> parts);

    // Where `text` stops fitting: the index of the first character refused, or
    // text.size() when every character is admitted. Only ASCII digits and "-" are
    // ever admitted, so a byte of a multi-byte character is refused as it comes.
    std::size_t refused(std::string_view text) const;
    // Whether `text` is admitted whole and complete.
    bool complete(std::string_view text) const;

private:
    static constexpr std::size_t kMaxParts = 5;
    struct Scan {
        std::size_t stop;  // first character refused
        bool complete;
    };
    Scan scan(std::string_view text) const;
    // Whether `text` is the full form (every part at its most) or, when the last part
    // is digits, the full form cut short within that part's range: a quick answer
    // for the usual numbers; false says nothing.
    bool fullForm(std::string_view text) const;

    Part parts_[kMaxParts] = {};
    std::size_t count_ = 0;

    // The full form, eight bytes to a word: `flip_` turns each "-" of it into "0"
    // (0x2D ^ 0x1D), `dashes_` marks the dashes' bytes.
    static constexpr std::size_t kMaxFull = 32;
    unsigned char flip_[kMaxFull] = {};
    unsigned char dashes_[kMaxFull] = {};
    std::size_t fullLength_ = 0;   // 0 when longer than kMaxFull
    std::size_t shortestCut_ = 0;  // the least length fullForm() accepts
};

inline Part digits(unsigned char least, unsigned char most) { return {0, least, most}; }
inline Part digits(unsigned char exactly) { return {0, exactly, exactly}; }
inline Part dash() { return {'-', 1, 1}; }
inline Part optionalDash() { return {'-', 0, 1}; }

// Why a field of format `f` would not hold `text`: "bajt 3 nije ispravan UTF-8",
// "znak 14 ('5') nije dozvoljen" or "nepotpun broj: " and `oblik`, what a whole
// number looks like; empty when it would.
std::string zasto(const Format& f, std::string_view text, std::string_view oblik = {});

// The fields of the verification window.
const Format& jmbgFormat();   // 13 digits
const Format& pibFormat();    // 9 digits
const Format& racunFormat();  // 000-(0 to 13 digits)-00
const Format& pozivFormat();  // check digits, an optional "-", up to 15 digits
// The fields of the calculation window.
const Format& predmetFormat();  // case number, up to 5 digits
const Format& godinaFormat();   // year, up to 2 digits
const Format& brojFormat();     // free number, up to 20 digits

}  // namespace cli
