#pragma once
// UTF-8 as the program receives it (a command line, a file, a slip's field): the
// character that begins at a byte, where a text stops being well-formed, and the words
// that name a character a rule refuses, the same in every message of the program:
//
//   znak 3 ('a') nije dozvoljen        a visible character, quoted
//   znak 7 (U+0009) nije dozvoljen     one that shows nothing, by its code
//   znak 5 nije ispravan UTF-8         no well-formed character begins there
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

// The well-formed character at byte `at`: 'x' for a visible one, U+00A0 (its code) for
// an invisible one.
std::string opis(std::string_view t, std::size_t at);

// Why the character at byte `at`, the `redni`-th of its text, is refused: "znak N
// ('x') nije dozvoljen", "znak N (U+XXXX) nije dozvoljen", or "znak N nije ispravan
// UTF-8" where no well-formed character begins.
std::string odbijen(std::string_view t, std::size_t at, std::size_t redni);

}  // namespace engine::utf8
