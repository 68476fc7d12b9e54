// The words for a refused character, the same for every rule and the command: a
// visible character quoted (a typographic quote or dash with its plain character), an
// invisible one by its code and its name, and a byte where no well-formed character
// begins named as such, whatever the reason it is ill-formed.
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
    // Invisible: controls, blanks other than U+0020, zero-width and format characters;
    // those text copied from web pages, PDFs and word processors brings most often
    // named, the rest by their code alone.
    {"1\t", 1, "znak 2 (U+0009, tabulator) nije dozvoljen"},
    {"1\n", 1, "znak 2 (U+000A, prelom reda) nije dozvoljen"},
    {"1\r", 1, "znak 2 (U+000D, povratak na početak reda) nije dozvoljen"},
    {"1\x7F", 1, "znak 2 (U+007F) nije dozvoljen"},
    {"1\u0085", 1, "znak 2 (U+0085) nije dozvoljen"},
    {"1\u00A0", 1, "znak 2 (U+00A0, tvrdi razmak) nije dozvoljen"},
    {"1\u00AD", 1, "znak 2 (U+00AD, meka crtica) nije dozvoljen"},
    {"1\u2007", 1, "znak 2 (U+2007, razmak širine cifre) nije dozvoljen"},
    {"1\u200B", 1, "znak 2 (U+200B, razmak nulte širine) nije dozvoljen"},
    {"1\u200C", 1, "znak 2 (U+200C, nespajač nulte širine) nije dozvoljen"},
    {"1\u200D", 1, "znak 2 (U+200D, spajač nulte širine) nije dozvoljen"},
    {"1\u200E", 1, "znak 2 (U+200E, oznaka smera sleva nadesno) nije dozvoljen"},
    {"1\u200F", 1, "znak 2 (U+200F, oznaka smera zdesna nalevo) nije dozvoljen"},
    {"1\u202E", 1, "znak 2 (U+202E) nije dozvoljen"},
    {"1\u202F", 1, "znak 2 (U+202F, uski tvrdi razmak) nije dozvoljen"},
    {"1\u2060", 1, "znak 2 (U+2060, spajač reči) nije dozvoljen"},
    {"1\uFEFF", 1, "znak 2 (U+FEFF, BOM, oznaka redosleda bajtova) nije dozvoljen"},
    {"1\U000E0041", 1, "znak 2 (U+E0041) nije dozvoljen"},
    // A word processor's quotes and dashes: the plain character named.
    {"1\u201E", 1, "znak 2 ('\u201E') nije dozvoljen, umesto njega piše se obični navodnik \""},
    {"1\u201C", 1, "znak 2 ('\u201C') nije dozvoljen, umesto njega piše se obični navodnik \""},
    {"1\u201D", 1, "znak 2 ('\u201D') nije dozvoljen, umesto njega piše se obični navodnik \""},
    {"1\u2018", 1, "znak 2 ('\u2018') nije dozvoljen, umesto njega piše se obični apostrof '"},
    {"1\u2019", 1, "znak 2 ('\u2019') nije dozvoljen, umesto njega piše se obični apostrof '"},
    {"1\u2013", 1, "znak 2 ('\u2013') nije dozvoljen, umesto njega piše se obična crtica -"},
    {"1\u2014", 1, "znak 2 ('\u2014') nije dozvoljen, umesto njega piše se obična crtica -"},
    {"1\u2212", 1, "znak 2 ('\u2212') nije dozvoljen, umesto njega piše se obična crtica -"},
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
