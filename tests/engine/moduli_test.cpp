// The check-digit arithmetic against its plain definition, digit by digit, on random
// digits, for both encodings it reads; and the word test of digits on the characters
// next to "0" and "9" and those whose carry could hide them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/moduli.h"

namespace {

using namespace engine::moduli;

// The generator is seeded in each test, so every run checks the same numbers.
std::string cifre(std::mt19937& r, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + r() % 10);
    return s;
}

// Weights 7 to 2 twice over the first twelve digits; a remainder of 0 or 1 gives 11 or 10, and
// both map to check digit 0.
unsigned jmbgPlain(const std::string& d) {
    static constexpr unsigned kTezine[12] = {7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    unsigned s = 0;
    for (int i = 0; i < 12; ++i) s += kTezine[i] * static_cast<unsigned>(d[i] - '0');
    const unsigned m = 11 - s % 11;
    return m > 9 ? 0 : m;
}

// A running value starts at 10; each digit is added modulo 10 with 0 taken as 10, then doubled
// modulo 11; the check digit is (11 − p) mod 10.
unsigned pibPlain(const std::string& d) {
    unsigned p = 10;
    for (int i = 0; i < 8; ++i) {
        unsigned s = (p + static_cast<unsigned>(d[i] - '0')) % 10;
        if (s == 0) s = 10;
        p = 2 * s % 11;
    }
    return (11 - p) % 10;
}

TEST(Moduli, AgreeWithTheirDefinition) {
    std::mt19937 r(1110);
    for (int i = 0; i < 20000; ++i) {
        const std::string d = cifre(r, 12);
        const std::u16string d16(d.begin(), d.end());
        ASSERT_EQ(jmbgKontrolna(d.data()), jmbgPlain(d)) << d;
        ASSERT_EQ(jmbgKontrolna(d16.data()), jmbgPlain(d)) << d;
        ASSERT_EQ(pibKontrolna(d.data()), pibPlain(d)) << d;
        ASSERT_EQ(pibKontrolna(d16.data()), pibPlain(d)) << d;

        const std::string broj = cifre(r, 1 + r() % 40);
        unsigned ostatak = 0;
        // The digits followed by "00" are reduced modulo 97 one digit at a time, so forty digits
        // never overflow; the check value is 98 minus the remainder, between 1 and 98.
        for (const char c : broj + "00") ostatak = (ostatak * 10 + (c - '0')) % 97;
        ASSERT_EQ(kontrolni97(broj), 98 - static_cast<int>(ostatak)) << broj;
        // The form taking vrednost's result is checked only for numbers of at most sixteen digits.
        if (broj.size() <= 16) ASSERT_EQ(kontrolni97(vrednost(broj.data(), broj.size())), 98 - static_cast<int>(ostatak));
    }
}

// Each lane in turn holds the character; the others hold digits.
template <class Char>
bool uReci(Char c, int lane) {
    // Eight bytes of '5' with one lane replaced, read as a single 64-bit word: eight chars through
    // osam, four char16_t through cetiri.
    Char w[8 / sizeof(Char)];
    for (Char& x : w) x = '5';
    w[lane] = c;
    std::uint64_t rec;
    if constexpr (sizeof(Char) == 1)
        rec = osam(reinterpret_cast<const char*>(w));
    else
        rec = cetiri(w);
    return sveCifre<Char>(rec);
}

TEST(Moduli, WordOfDigits) {
    // The neighbours of '0' and '9' plus values with high bits set; those above 0xFF fit only a
    // char16_t lane, so they skip the char loop.
    const unsigned kZnaci[] = {0, '/', '0', '9', ':', 0x3F, 0x130, 0x7F, 0x80, 0xF0, 0xFA, 0xFF,
                               0xFFFA, 0xFFFF};
    for (const unsigned c : kZnaci) {
        const bool cifra = c >= '0' && c <= '9';
        for (int lane = 0; lane < 4; ++lane)
            EXPECT_EQ(uReci(static_cast<char16_t>(c), lane), cifra) << c << " lane " << lane;
        if (c > 0xFF) continue;
        for (int lane = 0; lane < 8; ++lane)
            EXPECT_EQ(uReci(static_cast<char>(c), lane), cifra) << c << " lane " << lane;
    }
    // The only non-digit is the nineteenth and last character, so the answer depends on the end of
    // the text being examined.
    EXPECT_TRUE(sveCifre(std::string_view("0123456789012345678")));
    EXPECT_FALSE(sveCifre(std::string_view("012345678901234567/")));
}

}  // namespace
