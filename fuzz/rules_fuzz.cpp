// The five check-digit rules and the two conversions against a computation of their
// own: the answer, or the conversion error with its exact text.
//
// Input: the first byte chooses the operation, the rest is the text (see
// fuzztext.h for how bytes become UTF-16 code units).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "engine/checkdigits.h"
#include "engine/conversions.h"
#include "fuzz/fuzztext.h"

namespace {

using Text = std::u16string;
struct Error {
    Text text;  // the text the conversion was handed
    friend bool operator==(const Error&, const Error&) = default;
};
using Outcome = std::variant<bool, Text, std::int64_t, Error>;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The conversions' grammar read directly: blanks, an optional sign, digits to the end;
// the value (beyond any 64-bit range, it is only compared) within [min, max].
std::optional<std::int64_t> convert(const Text& t, __int128 min, __int128 max) {
    std::size_t i = t.find_first_not_of(u' ');
    if (i == Text::npos) return std::nullopt;
    const bool negative = t[i] == u'-';
    if (t[i] == u'-' || t[i] == u'+') ++i;
    if (i == t.size()) return std::nullopt;
    __int128 value = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i])) return std::nullopt;
        value = value * 10 + (t[i] - u'0');
        if (value > (__int128(1) << 70)) value = __int128(1) << 70;  // far out of range
    }
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

constexpr __int128 kMin64 = -(__int128(1) << 63), kMax64 = (__int128(1) << 63) - 1;
constexpr __int128 kMin32 = INT32_MIN, kMax32 = INT32_MAX;

Text withoutDashes(const Text& t) {
    Text out;
    for (char16_t c : t)
        if (c != u'-') out += c;
    return out;
}

// 98 - (n mod 97) for the 64-bit conversion of `digits`, computed digit by digit.
std::variant<int, Error> check97(const Text& digits) {
    if (!convert(digits, kMin64, kMax64)) return Error{digits};
    int r = 0;
    for (char16_t c : digits)
        if (isDigit(c)) r = (r * 10 + (c - u'0')) % 97;
    return 98 - r;
}

Outcome racunmodul(const Text& racun) {
    const auto k = check97(withoutDashes(racun) + u"00");
    if (auto* e = std::get_if<Error>(&k)) return *e;
    const int v = std::get<int>(k);
    return Text{char16_t(u'0' + v / 10), char16_t(u'0' + v % 10)};
}

// Check value of the body, then the check digits: the order the errors come in.
Outcome compare97(const Text& body, const Text& check) {
    const auto k = check97(body + u"00");
    if (auto* e = std::get_if<Error>(&k)) return *e;
    const auto c = convert(check, kMin32, kMax32);
    if (!c) return Error{check};
    return std::get<int>(k) == *c;
}

Outcome mod97(const Text& zr) {
    const Text t = withoutDashes(zr);
    return compare97(t.size() > 2 ? t.substr(2) : Text(), t.substr(0, 2));
}

Outcome kbzr(const Text& zr) {
    const Text t = withoutDashes(zr);
    if (t.size() != 18) return false;
    return compare97(t.substr(0, 16), t.substr(16));
}

// A single character converts exactly when it is a digit.
std::optional<Error> firstNonDigit(const Text& t, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (!isDigit(t[i])) return Error{t.substr(i, 1)};
    return std::nullopt;
}

Outcome jmbg(const Text& t) {
    if (t.size() != 13) return false;
    if (auto e = firstNonDigit(t, 13)) return *e;
    static constexpr int weights[12] = {7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int s = 0;
    for (int i = 0; i < 12; ++i) s += weights[i] * (t[i] - u'0');
    const int m = 11 - s % 11;
    return (m > 9 ? 0 : m) == t[12] - u'0';
}

Outcome kbpib(const Text& t) {
    if (t.size() != 9) return false;
    if (auto e = firstNonDigit(t, 9)) return *e;
    // ISO/IEC 7064 MOD 11,10 as the standard states it, starting from 10.
    int p = 10;
    for (int i = 0; i < 8; ++i) {
        int s = (p + (t[i] - u'0')) % 10;
        if (s == 0) s = 10;
        p = (2 * s) % 11;
    }
    return (11 - p) % 10 == t[8] - u'0';
}

template <class F>
Outcome run(F&& rule) {
    try {
        return Outcome(rule());
    } catch (const engine::EConvertError& e) {
        const Text message = e.message();
        const Text tail = u"'' is not a valid integer value";
        if (message.size() < 2 + tail.size() || message.compare(0, 2, u"''") != 0 ||
            message.compare(message.size() - tail.size(), tail.size(), tail) != 0) {
            std::fprintf(stderr, "malformed message\n");
            std::abort();
        }
        // For ASCII texts what() is the message itself (as far as a C string goes).
        bool ascii = true;
        for (char16_t c : message) ascii = ascii && c < 0x80 && c != 0;
        if (ascii && std::string(message.begin(), message.end()) != e.what()) {
            std::fprintf(stderr, "what() differs from message()\n");
            std::abort();
        }
        return Error{message.substr(2, message.size() - 2 - tail.size())};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Text t = fuzztext::decode(data + 1, size - 1);
    Outcome got, want;
    // clang-format off
    switch (data[0] % 7) {
    case 0: got = run([&] { return engine::racunmodul(t); }); want = racunmodul(t); break;
    case 1: got = run([&] { return engine::mod97(t); }); want = mod97(t); break;
    case 2: got = run([&] { return engine::kbzr(t); }); want = kbzr(t); break;
    case 3: got = run([&] { return engine::jmbg(t); }); want = jmbg(t); break;
    case 4: got = run([&] { return engine::kbpib(t); }); want = kbpib(t); break;
    case 5: {
        got = run([&] { return engine::StrToInt64(t); });
        const auto v = convert(t, kMin64, kMax64);
        want = v ? Outcome(*v) : Outcome(Error{t});
        break;
    }
    // clang-format on
    default: {
        got = run([&] { return std::int64_t(engine::StrToInt(t)); });
        const auto v = convert(t, kMin32, kMax32);
        want = v ? Outcome(*v) : Outcome(Error{t});
        break;
    }
    }
    if (got != want) {
        std::fprintf(stderr, "operation %d: the engine and the reference differ\n", data[0] % 7);
        std::abort();
    }
    return 0;
}
