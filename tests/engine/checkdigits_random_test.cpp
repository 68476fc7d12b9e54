// The check-digit rules against their plainest implementation, on random texts of
// digits, dashes, blanks, signs, letters and non-ASCII digits and letters: the same
// answer, or a conversion error with the same message. The seed is printed with any
// difference; KB_RULES_SEED=<seed> runs the same texts again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <variant>

#include "engine/checkdigits.h"

namespace {

// Each rule written the plain way: dashes removed, the texts cut apart and every
// part converted with the conversions.
namespace reference {

using engine::StrToInt;
using engine::StrToInt64;

std::u16string withoutDashes(std::u16string text) {
    std::erase(text, u'-');
    return text;
}

int checkValue97(const std::u16string& body) {
    return static_cast<int>(98 - StrToInt64(body + u"00") % 97);
}

std::u16string racunmodul(const std::u16string& racun) {
    const int k = checkValue97(withoutDashes(racun));
    return {static_cast<char16_t>(u'0' + k / 10), static_cast<char16_t>(u'0' + k % 10)};
}

bool mod97(const std::u16string& zr) {
    const std::u16string t = withoutDashes(zr);
    const int k = checkValue97(t.size() > 2 ? t.substr(2) : std::u16string());
    return k == StrToInt(t.substr(0, 2));
}

bool kbzr(const std::u16string& zr) {
    const std::u16string t = withoutDashes(zr);
    if (t.size() != 18) return false;
    const int k = checkValue97(t.substr(0, 16));
    return k == StrToInt(t.substr(16, 2));
}

bool jmbg(const std::u16string& t) {
    if (t.size() != 13) return false;
    int d[13];
    for (std::size_t i = 0; i < 13; ++i) d[i] = StrToInt(t.substr(i, 1));
    int s = 0;
    for (int i = 0; i < 6; ++i) s += (7 - i) * (d[i] + d[i + 6]);
    const int m = 11 - s % 11;
    return (m > 9 ? 0 : m) == d[12];
}

bool kbpib(const std::u16string& t) {
    if (t.size() != 9) return false;
    int a = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        a = (a + StrToInt(t.substr(i, 1))) % 10;
        if (a == 0) a = 10;
        a = 2 * a % 11;
    }
    const int k = 11 - a;
    return (k == 10 ? 0 : k) == StrToInt(t.substr(8, 1));
}

}  // namespace reference

// An answer or the message of the conversion error.
using Outcome = std::variant<std::u16string, bool, std::u16string>;

template <class Rule>
Outcome outcome(Rule rule, const std::u16string& text) {
    try {
        return Outcome(std::in_place_index<0 + std::is_same_v<decltype(rule(text)), bool>>,
                       rule(text));
    } catch (const engine::EConvertError& e) {
        return Outcome(std::in_place_index<2>, e.message());
    }
}

std::string printable(const std::u16string& text) {
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out + "\"";
}

std::string printable(const Outcome& o) {
    switch (o.index()) {
    case 0: return printable(std::get<0>(o));
    case 1: return std::get<1>(o) ? "true" : "false";
    default: return "error " + printable(std::get<2>(o));
    }
}

// Texts mostly of digits, so that the rules' usual lengths and the 64-bit limit
// come up often, with every other kind of character the conversions meet.
class TextMaker {
public:
    explicit TextMaker(std::uint32_t seed) : random_(seed) {}

    std::u16string next() {
        std::u16string text;
        const int shape = pick(12);
        if (shape >= 10) {
            // The forms the windows hand over, "-" where they put it, with their right
            // check digits, then mostly a character or two replaced: an account
            // number, a reference.
            if (shape == 10) {
                text = digits(3) + u'-' + digits(13) + u'-';
                text += reference::racunmodul(text);
            } else {
                const std::u16string body = digits(15);
                text = reference::racunmodul(body) + u'-' + body;
            }
            for (int n = pick(3); n > 0; --n) text[pick(text.size())] = any();
        } else if (shape < 3) {
            // A length a rule looks for, of digits, a character or two replaced.
            static constexpr std::size_t kLengths[] = {9, 13, 17, 18, 19, 20};
            text = digits(kLengths[pick(6)]);
            for (int n = pick(3); n > 0 && !text.empty(); --n) text[pick(text.size())] = any();
        } else if (shape < 4) {
            // Near the limit of the 64-bit conversion once "00" is appended.
            text = u"92233720368547758";
            text.back() = static_cast<char16_t>(u'0' + pick(10));
            text.insert(0, std::u16string(pick(4), u'0'));
            if (pick(2)) text.insert(pick(text.size() + 1), 1, u'-');
            if (pick(2)) text.insert(0, digits(2));
        } else {
            for (std::size_t n = pick(25); n > 0; --n) text += pick(2) ? any() : digit();
        }
        return text;
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    char16_t digit() { return static_cast<char16_t>(u'0' + pick(10)); }
    std::u16string digits(std::size_t n) {
        std::u16string text;
        while (text.size() < n) text += digit();
        return text;
    }
    char16_t any() {
        // Dashes, blanks, signs, letters, the characters just before and after the
        // digits, an Arabic-Indic and a full-width digit, a Latin and a Cyrillic
        // letter, characters whose low byte is a digit's, a lone surrogate, a NUL,
        // the last code unit.
        static constexpr char16_t kOthers[] = {
            u'-', u'-', u'-', u' ', u' ', u'+', u'a', u'x', u'/', u':', u'\u0665', u'\uFF11',
            u'\u0161', u'\u0416', u'\u0135', u'\u3033', u'\xD800', u'\0', u'\t', u'\xFFFF'};
        return pick(3) ? digit() : kOthers[pick(std::size(kOthers))];
    }

    std::mt19937 random_;
};

std::uint32_t seed() {
    if (const char* s = std::getenv("KB_RULES_SEED")) return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
    return std::random_device{}();
}

TEST(RulesAgainstPlainImplementation, SameAnswerOrSameError) {
    const std::uint32_t s = seed();
    SCOPED_TRACE("KB_RULES_SEED=" + std::to_string(s));
    TextMaker maker(s);
    int differences = 0;
    for (int i = 0; i < 100000 && differences < 10; ++i) {
        const std::u16string text = maker.next();
        const struct {
            const char* name;
            Outcome got, want;
        } checks[] = {
            {"racunmodul", outcome(engine::racunmodul, text), outcome(reference::racunmodul, text)},
            {"mod97", outcome(engine::mod97, text), outcome(reference::mod97, text)},
            {"kbzr", outcome(engine::kbzr, text), outcome(reference::kbzr, text)},
            {"jmbg", outcome(engine::jmbg, text), outcome(reference::jmbg, text)},
            {"kbpib", outcome(engine::kbpib, text), outcome(reference::kbpib, text)},
        };
        for (const auto& c : checks) {
            if (c.got == c.want) continue;
            ++differences;
            ADD_FAILURE() << c.name << "(" << printable(text) << "): " << printable(c.got)
                          << ", the plain implementation " << printable(c.want);
        }
    }
}

}  // namespace
