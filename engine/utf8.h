#pragma once
// UTF-8 as the program receives it (a command line, a file, a slip's field): the
// character that begins at a byte, where a text stops being well-formed, the blanks
// that copied text brings, and the words that name a character a rule refuses, the
// same in every message of the program:
//
//   znak 3 ('a') nije dozvoljen                  a visible character, quoted
//   znak 7 (U+0009, tabulator) nije dozvoljen    one that shows nothing, by its code
//                                                and, for the common ones, its name
//   znak 5 nije ispravan UTF-8                   no well-formed character begins there
//
// A word processor's quotes and dashes („ “ ” ‘ ’ – — −) are refused with their plain
// ASCII character named: "znak 4 ('„') nije dozvoljen, umesto njega piše se obični
// navodnik \"".
//
// Positions count characters from 1.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// A character read: its code point and its length in bytes; a length of 0 where no
// well-formed character begins (a stray or missing continuation byte, an overlong
// form, a surrogate, a code point past U+10FFFF).
struct Znak {
    char32_t kod;
    std::size_t duzina;
};

// The character that begins at byte `at` of `t` (at < t.size()).
Znak dekodiraj(std::string_view t, std::size_t at);

// The first byte of `t` where no well-formed character begins, or npos.
std::size_t neispravan(std::string_view t);

// The control characters, C0 and C1 (a tab, a line break, DEL, ...).
constexpr bool kontrolni(char32_t kod) { return kod < 0x20 || (kod >= 0x7F && kod < 0xA0); }

// Characters that show nothing or pass for a blank: the controls, blanks other than
// U+0020, zero-width characters, direction marks, the soft hyphen, the byte order
// mark, variation selectors and tags.
bool nevidljiv(char32_t kod);

// The length of the blank that begins at byte `i` of `t`: a space, or the no-break
// space (U+00A0), figure space (U+2007) or narrow no-break space (U+202F) that text
// copied from web pages, PDFs and word processors brings; 0 for any other character.
inline std::size_t razmak(std::string_view t, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    if (b(i) == ' ') return 1;
    if (b(i) == 0xC2) return i + 1 < t.size() && b(i + 1) == 0xA0 ? 2 : 0;
    if (b(i) != 0xE2 || i + 2 >= t.size() || b(i + 1) != 0x80) return 0;
    return b(i + 2) == 0x87 || b(i + 2) == 0xAF ? 3 : 0;
}

// The length of the blank, as razmak(), that ends `t`; 0 for none.
inline std::size_t razmakNaKraju(std::string_view t) {
    const std::size_t n = t.size();
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[n - k]); };
    if (n == 0) return 0;
    if (b(1) == ' ') return 1;
    if (b(1) == 0xA0) return n >= 2 && b(2) == 0xC2 ? 2 : 0;
    if (b(1) != 0x87 && b(1) != 0xAF) return 0;
    return n >= 3 && b(3) == 0xE2 && b(2) == 0x80 ? 3 : 0;
}

// The well-formed character at byte `at`: 'x' for a visible one, its code for an
// invisible one, with its name when it has one ("U+00A0, tvrdi razmak").
std::string opis(std::string_view t, std::size_t at);

// The plain character that stands for a word processor's quote or dash, in words
// ("obična crtica -"); empty for any other character.
std::string_view zamena(char32_t kod);

// Why the character at byte `at`, the `redni`-th of its text, is refused: "znak N
// ('x') nije dozvoljen", "znak N (U+XXXX) nije dozvoljen" (with the name after the
// code, and the plain character after a quote or dash, as above), or "znak N nije
// ispravan UTF-8" where no well-formed character begins.
std::string odbijen(std::string_view t, std::size_t at, std::size_t redni);

}  // namespace engine::utf8
