#include "engine/checkdigits.h"

#include "engine/granice.h"
#include "engine/moduli.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

namespace {

// The rules as they are defined: dashes removed, the texts cut apart and converted
// with the conversions, which raise the error for anything that is not a number.
// Every text that is not plain digits (with "-" where the rule removes them) goes
// this way; so does a body too large for the 64-bit conversion.
namespace byConversion {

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

int racunmodul(const std::u16string& racun) { return checkValue97(withoutDashes(racun)); }

bool mod97(const std::u16string& zr) {
    const std::u16string t = withoutDashes(zr);
    const std::u16string body = t.size() > 2 ? t.substr(2) : std::u16string();
    const int k = checkValue97(body);
    const std::int32_t c = StrToInt(t.substr(0, 2));
    return k == c;
}

bool kbzr(const std::u16string& zr) {
    const std::u16string t = withoutDashes(zr);
    if (t.size() != kCifaraRacuna) return false;
    const int k = checkValue97(t.substr(0, 16));
    const std::int32_t c = StrToInt(t.substr(16, 2));
    return k == c;
}

}  // namespace byConversion

// Straight from the characters. A text of plain digits meets no conversion that could
// fail, so its answer is computed from the characters, the same as through the
// conversions, without a copy of the text.

using moduli::vrednostCifre;

// The largest body whose value followed by "00" the 64-bit conversion takes.
constexpr std::uint64_t kBodyLimit = std::numeric_limits<std::int64_t>::max() / 100;

// The digits of [from, to) with every "-" left out: how many, and their value as long
// as it stays within `limit` (at most 10^18); `over` once it has passed it. Empty
// for a text with any other character.
struct DigitRun {
    std::uint64_t value = 0;
    std::size_t count = 0;
    bool over = false;
};

std::optional<DigitRun> readDigits(const char16_t* from, const char16_t* to, std::uint64_t limit) {
    DigitRun run;
    while (from != to) {
        // Four digits at a time while the value leaves room for them.
        if (to - from >= 4 && run.value < 100'000'000'000'000) {
            const std::uint64_t word = moduli::cetiri(from);
            if (moduli::sveCifre<char16_t>(word)) {
                run.value = run.value * 10000 + moduli::vrednost4(word);
                run.count += 4;
                from += 4;
                if (run.value > limit) {
                    run.over = true;
                    break;
                }
                continue;
            }
        }
        // One at a time, up to four (a dash is likely among them).
        for (const char16_t* const stop = from + std::min<std::ptrdiff_t>(4, to - from);
             from != stop;) {
            const char16_t c = *from++;
            if (c == u'-') continue;
            const unsigned d = vrednostCifre(c);
            if (d > 9) return std::nullopt;
            ++run.count;
            run.value = run.value * 10 + d;  // at most 10^19 + 9: no overflow
            if (run.value > limit) {
                run.over = true;
                break;
            }
        }
        if (run.over) break;
    }
    // Past the limit: the rest is only counted and checked.
    for (; from != to; ++from) {
        if (*from == u'-') continue;
        if (vrednostCifre(*from) > 9) return std::nullopt;
        ++run.count;
    }
    return run;
}

// The value of the digits in [from, to) with every "-" left out; empty for another
// character or a value above kBodyLimit.
std::optional<std::uint64_t> bodyValue(const char16_t* from, const char16_t* to) {
    const auto run = readDigits(from, to, kBodyLimit);
    if (!run || run->over) return std::nullopt;
    return run->value;
}

// 98 - (body * 100 mod 97), for a body within kBodyLimit.
int checkValueOf(std::uint64_t body) { return moduli::kontrolni97(body); }

// JMBG and PIB convert each character by itself: a character that is not a digit
// is rejected alone, as the 32-bit conversion rejects it (a blank or a sign alone
// has no digits).
[[noreturn]] void rejectCharacter(char16_t c) { throw EConvertError(std::u16string(1, c)); }

// Rejects the first character of `text` that is not a digit; there is one.
[[noreturn]] void rejectFirstNonDigit(const std::u16string& text) {
    for (const char16_t c : text)
        if (vrednostCifre(c) > 9) rejectCharacter(c);
    throw EConvertError(text);  // not reached
}

std::optional<bool> fastMod97(const std::u16string& zr) {
    const char16_t* p = zr.data();
    const char16_t* const end = p + zr.size();
    int check = 0;
    int count = 0;
    for (; p != end && count < 2; ++p) {
        if (*p == u'-') continue;
        const unsigned d = vrednostCifre(*p);
        if (d > 9) return std::nullopt;
        check = check * 10 + static_cast<int>(d);
        ++count;
    }
    if (count == 0) return std::nullopt;  // no check digits to convert
    if (p != end && *p == u'-') ++p;      // the usual dash, so the body's digits come in fours
    const auto body = bodyValue(p, end);
    if (!body) return std::nullopt;
    // One digit alone: the body is empty, its check value 98, never a single digit.
    return count == 2 && checkValueOf(*body) == check;
}

// An account number in its full form, 000-0000000000000-00, read as five words of
// four characters with the two dashes turned into "0"; empty for any other text.
std::optional<bool> fullAccount(const std::u16string& zr) {
    using moduli::cetiri, moduli::tezine, moduli::vrednost4;
    if (zr.size() != 20) return std::nullopt;
    const auto cifre = [](std::uint64_t w) { return moduli::sveCifre<char16_t>(w); };
    const auto zbir = [](std::uint64_t w, std::uint64_t t) {
        return std::uint64_t{moduli::tezinskiZbir<char16_t>(w, t)};
    };
    constexpr std::uint64_t kZeros = moduli::kJedinice<char16_t> * u'0';
    constexpr std::uint64_t kFlip = std::uint64_t{u'-' ^ u'0'};
    constexpr std::uint64_t kLane1 = 0xFFFF0000, kLane3 = 0xFFFF000000000000;
    const std::uint64_t w0 = cetiri(zr.data()) ^ kFlip << 48;  // bank part and its dash
    const std::uint64_t w1 = cetiri(zr.data() + 4), w2 = cetiri(zr.data() + 8),
                        w3 = cetiri(zr.data() + 12);
    const std::uint64_t w4 = cetiri(zr.data() + 16) ^ kFlip << 16;  // last digit, dash, control
    if (!cifre(w0) || !cifre(w1) || !cifre(w2) || !cifre(w3) || !cifre(w4) ||
        ((w0 ^ kZeros) & kLane3) != 0 || ((w4 ^ kZeros) & kLane1) != 0)
        return std::nullopt;
    const std::uint64_t body =
        zbir(w0, tezine<char16_t>(100, 10, 1, 0)) * 10'000'000'000'000 +
        std::uint64_t{vrednost4(w1)} * 1'000'000'000 + std::uint64_t{vrednost4(w2)} * 100'000 +
        std::uint64_t{vrednost4(w3)} * 10 + zbir(w4, tezine<char16_t>(1, 0, 0, 0));
    return checkValueOf(body) == static_cast<int>(zbir(w4, tezine<char16_t>(0, 0, 10, 1)));
}

std::optional<bool> fastKbzr(const std::u16string& zr) {
    if (const auto full = fullAccount(zr)) return *full;
    // Eighteen digits are below 10^18: the number as a whole is the body followed by
    // the two check digits.
    const auto run = readDigits(zr.data(), zr.data() + zr.size(), 999'999'999'999'999'999);
    if (!run) return std::nullopt;
    if (run->count != kCifaraRacuna) return false;
    return checkValueOf(run->value / 100) == static_cast<int>(run->value % 100);
}

}  // namespace

std::u16string racunmodul(const std::u16string& racun) {
    const auto body = bodyValue(racun.data(), racun.data() + racun.size());
    const int k = body ? checkValueOf(*body) : byConversion::racunmodul(racun);
    return {static_cast<char16_t>(u'0' + k / 10), static_cast<char16_t>(u'0' + k % 10)};
}

bool mod97(const std::u16string& zr) {
    if (const auto fast = fastMod97(zr)) return *fast;
    return byConversion::mod97(zr);
}

bool kbzr(const std::u16string& zr) {
    if (const auto fast = fastKbzr(zr)) return *fast;
    return byConversion::kbzr(zr);
}

bool jmbg(const std::u16string& jmbg) {
    if (jmbg.size() != kCifaraJmbg) return false;
    using moduli::cetiri, moduli::sveCifre;
    if (!sveCifre<char16_t>(cetiri(jmbg.data())) || !sveCifre<char16_t>(cetiri(jmbg.data() + 4)) ||
        !sveCifre<char16_t>(cetiri(jmbg.data() + 8)) || vrednostCifre(jmbg[12]) > 9)
        rejectFirstNonDigit(jmbg);
    return moduli::jmbgKontrolna(jmbg.data()) == vrednostCifre(jmbg[12]);
}

bool kbpib(const std::u16string& pib) {
    if (pib.size() != kCifaraPib) return false;
    using moduli::cetiri, moduli::sveCifre;
    if (!sveCifre<char16_t>(cetiri(pib.data())) || !sveCifre<char16_t>(cetiri(pib.data() + 4)) ||
        vrednostCifre(pib[8]) > 9)
        rejectFirstNonDigit(pib);
    return moduli::pibKontrolna(pib.data()) == vrednostCifre(pib[8]);
}

}  // namespace engine
