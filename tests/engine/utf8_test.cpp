// The words for a refused character, the same for every rule and the command: a
// visible character quoted, an invisible one by its code, and a byte where no
// well-formed character begins named as such, whatever the reason it is ill-formed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/utf8.h"

namespace {

struct Odbijen {
    const char* tekst;
    std::size_t at;
    const char* razlog;
};

void PrintTo(const Odbijen& c, std::ostream* os) { *os << '"' << c.tekst << '"'; }

class Refused : public ::testing::TestWithParam<Odbijen> {};

TEST_P(Refused, SaysTheCharacter) {
    const Odbijen& c = GetParam();
    EXPECT_EQ(engine::utf8::odbijen(c.tekst, c.at, c.at + 1), c.razlog);
}

const Odbijen kOdbijeni[] = {
    {"12a", 2, "znak 3 ('a') nije dozvoljen"},
    {"1ž", 1, "znak 2 ('ž') nije dozvoljen"},
    {"1Ж2", 1, "znak 2 ('Ж') nije dozvoljen"},
    {"1\U0001F600", 1, "znak 2 ('\U0001F600') nije dozvoljen"},
    // Invisible: controls, blanks other than U+0020, zero-width and format characters.
    {"1\t", 1, "znak 2 (U+0009) nije dozvoljen"},
    {"1\x7F", 1, "znak 2 (U+007F) nije dozvoljen"},
    {"1\u0085", 1, "znak 2 (U+0085) nije dozvoljen"},
    {"1\u00A0", 1, "znak 2 (U+00A0) nije dozvoljen"},
    {"1\u00AD", 1, "znak 2 (U+00AD) nije dozvoljen"},
    {"1\u200B", 1, "znak 2 (U+200B) nije dozvoljen"},
    {"1\u202E", 1, "znak 2 (U+202E) nije dozvoljen"},
    {"1\u2060", 1, "znak 2 (U+2060) nije dozvoljen"},
    {"1\uFEFF", 1, "znak 2 (U+FEFF) nije dozvoljen"},
    {"1\U000E0041", 1, "znak 2 (U+E0041) nije dozvoljen"},
    // Ill-formed: a stray continuation byte, a lead byte cut short or followed by
    // another lead, overlong forms, a surrogate, a code point past U+10FFFF.
    {"1\x80", 1, "znak 2 nije ispravan UTF-8"},
    {"1\xC5", 1, "znak 2 nije ispravan UTF-8"},
    {"1\xC5\xC5\xBE", 1, "znak 2 nije ispravan UTF-8"},
    {"1\xC0\xAF", 1, "znak 2 nije ispravan UTF-8"},
    {"1\xE0\x80\xAF", 1, "znak 2 nije ispravan UTF-8"},
    {"1\xED\xA0\x80", 1, "znak 2 nije ispravan UTF-8"},
    {"1\xF4\x90\x80\x80", 1, "znak 2 nije ispravan UTF-8"},
    {"1\xFF", 1, "znak 2 nije ispravan UTF-8"},
};
INSTANTIATE_TEST_SUITE_P(Utf8, Refused, ::testing::ValuesIn(kOdbijeni));

// Where a text stops being well-formed; the characters it decodes on the way.
TEST(Utf8, FirstIllFormedByte) {
    using engine::utf8::neispravan;
    EXPECT_EQ(neispravan(""), std::string_view::npos);
    EXPECT_EQ(neispravan("Ђорђе Đorđe \U0010FFFF"), std::string_view::npos);
    EXPECT_EQ(neispravan("Ђ\xD0"), 2u);          // cut short at the end
    EXPECT_EQ(neispravan("ab\xED\xBF\xBF"), 2u);  // a surrogate
    const auto z = engine::utf8::dekodiraj("aЂ", 1);
    EXPECT_EQ(z.kod, U'Ђ');
    EXPECT_EQ(z.duzina, 2u);
}

}  // namespace
