#include "engine/checkdigits.h"

#include <algorithm>
#include <cstdint>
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

}  // namespace

std::u16string racunmodul(std::u16string racun) {
    const int k = checkValue97(withoutDashes(std::move(racun)));
    return {static_cast<char16_t>(u'0' + k / 10), static_cast<char16_t>(u'0' + k % 10)};
}

bool mod97(std::u16string zr) {
    const std::u16string t = withoutDashes(std::move(zr));
    const std::u16string body = t.size() > 2 ? t.substr(2) : std::u16string();
    const int k = checkValue97(body);
    const std::int32_t c = StrToInt(t.substr(0, 2));
    return k == c;
}

bool kbzr(std::u16string zr) {
    const std::u16string t = withoutDashes(std::move(zr));
    if (t.size() != 18) return false;
    const int k = checkValue97(t.substr(0, 16));
    const std::int32_t c = StrToInt(t.substr(16, 2));
    return k == c;
}

bool jmbg(std::u16string jmbg) {
    if (jmbg.size() != 13) return false;
    std::int32_t d[13];
    for (std::size_t i = 0; i < 13; ++i) d[i] = StrToInt(jmbg.substr(i, 1));
    std::int32_t s = 0;
    for (std::size_t i = 0; i < 6; ++i) s += static_cast<std::int32_t>(7 - i) * (d[i] + d[i + 6]);
    std::int32_t m = 11 - s % 11;
    if (m > 9) m = 0;
    return m == d[12];
}

bool kbpib(std::u16string pib) {
    if (pib.size() != 9) return false;
    std::int32_t a = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::int32_t d = StrToInt(pib.substr(i, 1));
        a = (a + d) % 10;
        if (a == 0) a = 10;
        a = (2 * a) % 11;
    }
    std::int32_t k = 11 - a;
    if (k == 10) k = 0;
    const std::int32_t c = StrToInt(pib.substr(8, 1));
    return k == c;
}

}  // namespace engine
