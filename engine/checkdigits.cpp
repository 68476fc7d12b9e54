#include "engine/checkdigits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

namespace {

std::u16string withoutDashes(std::u16string text) {
    text.erase(std::remove(text.begin(), text.end(), u'-'), text.end());
    return text;
}

// MOD 97-10 check value of a body: 98 - (body * 100 mod 97), from 2 to 98.
// "00" is appended to the text itself, so a rejected body is quoted with it.
int checkValue97(const std::u16string& body) {
    const std::int64_t n = StrToInt64(body + u"00");
    return static_cast<int>(98 - n % 97);
}

// Fast paths. A text of plain digits (with "-" where the rule removes them) meets no
// conversion that could fail, so its answer is computed straight from the characters,
// the same as through the conversions; any other text takes the rule's own steps,
// which raise the conversion error where it is due.

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The character at `i` converted by itself, as StrToInt converts it: a digit is its
// value, anything else raises the conversion error quoting that character.
std::int32_t digitAt(const std::u16string& text, std::size_t i) {
    return isDigit(text[i]) ? text[i] - u'0' : StrToInt(text.substr(i, 1));
}

// The digits of `text` with every "-" left out, into `digits`; empty when the text
// holds another character or more than `most` digits.
std::optional<std::size_t> digitsOf(const std::u16string& text, int* digits, std::size_t most) {
    std::size_t n = 0;
    for (const char16_t c : text) {
        if (c == u'-') continue;
        if (!isDigit(c) || n == most) return std::nullopt;
        digits[n++] = c - u'0';
    }
    return n;
}

// 98 - (the number of digits[from, to) followed by "00") mod 97, for at most 16
// digits, whose value times 100 stays far within 64 bits.
int checkValueOfDigits(const int* digits, std::size_t from, std::size_t to) {
    std::uint64_t n = 0;
    for (std::size_t i = from; i < to; ++i) n = n * 10 + static_cast<std::uint64_t>(digits[i]);
    return static_cast<int>(98 - n * 100 % 97);
}

// One step of kbpib's MOD 11,10 loop, for a from 0 to 10 and a digit d: a + d mod
// 10, 10 for 0, then twice that mod 11. The result lies between 1 and 10.
constexpr auto kPibStep = [] {
    std::array<std::array<std::int8_t, 10>, 11> step{};
    for (int a = 0; a <= 10; ++a)
        for (int d = 0; d <= 9; ++d) {
            int x = (a + d) % 10;
            if (x == 0) x = 10;
            step[a][d] = static_cast<std::int8_t>(2 * x % 11);
        }
    return step;
}();

std::optional<bool> fastMod97(const std::u16string& zr) {
    int d[18];  // two check digits and a body of up to 16, always within the limit
    const auto n = digitsOf(zr, d, 18);
    if (!n || *n < 2) return std::nullopt;
    return checkValueOfDigits(d, 2, *n) == d[0] * 10 + d[1];
}

std::optional<bool> fastKbzr(const std::u16string& zr) {
    int d[19];
    const auto n = digitsOf(zr, d, 19);
    if (!n) return std::nullopt;
    if (*n != 18) return false;
    return checkValueOfDigits(d, 0, 16) == d[16] * 10 + d[17];
}

}  // namespace

std::u16string racunmodul(std::u16string racun) {
    const int k = checkValue97(withoutDashes(std::move(racun)));
    return {static_cast<char16_t>(u'0' + k / 10), static_cast<char16_t>(u'0' + k % 10)};
}

bool mod97(std::u16string zr) {
    if (const auto fast = fastMod97(zr)) return *fast;
    const std::u16string t = withoutDashes(std::move(zr));
    const std::u16string body = t.size() > 2 ? t.substr(2) : std::u16string();
    const int k = checkValue97(body);
    const std::int32_t c = StrToInt(t.substr(0, 2));
    return k == c;
}

bool kbzr(std::u16string zr) {
    if (const auto fast = fastKbzr(zr)) return *fast;
    const std::u16string t = withoutDashes(std::move(zr));
    if (t.size() != 18) return false;
    const int k = checkValue97(t.substr(0, 16));
    const std::int32_t c = StrToInt(t.substr(16, 2));
    return k == c;
}

bool jmbg(std::u16string jmbg) {
    if (jmbg.size() != 13) return false;
    std::int32_t d[13];
    for (std::size_t i = 0; i < 13; ++i) d[i] = digitAt(jmbg, i);
    std::int32_t s = 0;
    for (std::size_t i = 0; i < 6; ++i) s += static_cast<std::int32_t>(7 - i) * (d[i] + d[i + 6]);
    std::int32_t m = 11 - s % 11;
    if (m > 9) m = 0;
    return m == d[12];
}

bool kbpib(std::u16string pib) {
    if (pib.size() != 9) return false;
    std::int32_t a = 0;
    for (std::size_t i = 0; i < 8; ++i) a = kPibStep[a][digitAt(pib, i)];
    std::int32_t k = 11 - a;
    if (k == 10) k = 0;
    const std::int32_t c = digitAt(pib, 8);
    return k == c;
}

}  // namespace engine
