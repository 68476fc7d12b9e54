#pragma once
// The arithmetic of the check digits, for every rule of the program: the windows'
// rules (engine/checkdigits), the readers of numbers (engine/oblici) and the IPS
// rules (engine/ipsrules). ISO/IEC 7064 MOD 97-10 of any number of digits, ISO/IEC
// 7064 MOD 11,10 of a PIB and the weighted modulus 11 of a JMBG, and the digits read
// several at a time from one 64-bit word: four UTF-16 characters or eight bytes.
// Header only: the command's batch checks call these millions of times.
//
// The functions that take digits take them checked: each character an ASCII digit.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine::moduli {

// ---- Digits, one and several at a time ----------------------------------------

// The value of an ASCII digit, or a value above 9 for any other character.
template <class Char>
constexpr unsigned vrednostCifre(Char c) {
    return static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c)) - '0';
}
template <class Char>
constexpr bool cifra(Char c) {
    return c >= '0' && c <= '9';
}
template <class Char>
constexpr int dveCifre(const Char* p) {
    return static_cast<int>(vrednostCifre(p[0]) * 10 + vrednostCifre(p[1]));
}

// A word holds characters in lanes of 8 bits (bytes) or 16 (UTF-16), the first
// character in the lowest lane; kJedinice has 1 in each lane.
template <class Char>
inline constexpr unsigned kBitova = 8 * sizeof(Char);
template <class Char>
inline constexpr std::uint64_t kJedinice = sizeof(Char) == 1 ? 0x0101010101010101
                                                             : 0x0001000100010001;

// Four UTF-16 characters, or eight bytes, in one word.
inline std::uint64_t cetiri(const char16_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    } else {
        return std::uint64_t{p[0]} | std::uint64_t{p[1]} << 16 | std::uint64_t{p[2]} << 32 |
               std::uint64_t{p[3]} << 48;
    }
}
inline std::uint64_t osam(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}
// Four bytes in the low half of a word.
inline std::uint64_t cetiri(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
}

// Whether every lane of the word is an ASCII digit, 0x30 to 0x39: each has the high
// part 0x3 (0x003 in 16 bits) and so has each plus 6. A lane that carries into the
// next when 6 is added has the high part 0xF (0xFFF) already, so no carry lets a word
// pass.
template <class Char>
inline bool sveCifre(std::uint64_t rec) {
    constexpr std::uint64_t k1 = kJedinice<Char>;
    constexpr std::uint64_t visok = k1 * ((1u << kBitova<Char>)-0x10), nule = k1 * 0x30;
    return (((rec & visok) ^ nule) | (((rec + k1 * 6) & visok) ^ nule)) == 0;
}

// For four digits d0 (first) to d3 in the low lanes of a word: w0*d0 + w1*d1 + w2*d2 +
// w3*d3, for weights whose sum times 9 fits a lane. The product of the digits with the
// weights in reverse order (tezine) gathers the sum in the fourth lane; the sums below
// it are smaller still, so none carries into it.
template <class Char>
constexpr std::uint64_t tezine(std::uint64_t w0, std::uint64_t w1, std::uint64_t w2,
                               std::uint64_t w3) {
    constexpr unsigned b = kBitova<Char>;
    return w0 << 3 * b | w1 << 2 * b | w2 << b | w3;
}
template <class Char>
inline unsigned tezinskiZbir(std::uint64_t cetiriCifre, std::uint64_t obrnuteTezine) {
    constexpr unsigned b = kBitova<Char>;
    constexpr std::uint64_t nule = kJedinice<Char> * 0x30 & (~std::uint64_t{0} >> (64 - 4 * b));
    return static_cast<unsigned>(((cetiriCifre - nule) * obrnuteTezine) >> 3 * b &
                                 ((std::uint64_t{1} << b) - 1));
}

// Four UTF-16 digits as a number, 0 to 9999.
inline unsigned vrednost4(std::uint64_t rec) {
    return tezinskiZbir<char16_t>(rec, tezine<char16_t>(1000, 100, 10, 1));
}

// Eight byte digits as a number, the first the most significant: pairs, then fours,
// then all eight, each step in place.
inline std::uint64_t vrednostReci(std::uint64_t w) {
    std::uint64_t v = w - 0x3030303030303030;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
    return (v * 10000 + (v >> 32)) & 0xFFFFFFFF;
}
inline std::uint64_t vrednost8(const char* p) { return vrednostReci(osam(p)); }

inline constexpr std::uint64_t kStepen[9] = {1,      10,      100,      1000,     10000,
                                             100000, 1000000, 10000000, 100000000};

// The value of up to eighteen byte digits: eight at a time, the last fewer than eight
// read as the end of the eight before them; a short number one digit at a time.
inline std::uint64_t vrednost(const char* p, std::size_t n) {
    std::uint64_t v = 0;
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) v = v * 10 + vrednostCifre(p[i]);
        return v;
    }
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) v = v * kStepen[8] + vrednost8(p + i);
    if (const std::size_t k = n - i; k > 0) v = v * kStepen[k] + vrednost8(p + n - 8) % kStepen[k];
    return v;
}

// Whether a text is digits only: eight at a time (the last eight overlapping those
// before), then one by one.
inline bool sveCifre(std::string_view t) {
    const std::size_t n = t.size();
    if (n < 8) return std::all_of(t.begin(), t.end(), cifra<char>);
    for (std::size_t i = 0; i + 8 < n; i += 8)
        if (!sveCifre<char>(osam(t.data() + i))) return false;
    return sveCifre<char>(osam(t.data() + n - 8));
}

// ---- ISO/IEC 7064 MOD 97-10: accounts and model-97 references -------------------

// The check digits of a body whose value is known: 98 - (body * 100 mod 97), 2 to 98,
// for a body below 2^64 / 100.
constexpr int kontrolni97(std::uint64_t telo) { return 98 - static_cast<int>(telo * 100 % 97); }

// 10^n mod 97, for n from 0 to 16.
inline constexpr auto kStepen97 = [] {
    std::array<unsigned, 17> t{};
    t[0] = 1;
    for (std::size_t n = 1; n < t.size(); ++n) t[n] = t[n - 1] * 10 % 97;
    return t;
}();

// The remainder by 97 of `r` followed by `cifre`, any number of them, sixteen digits at
// a time.
inline unsigned ostatak97(std::string_view cifre, unsigned r = 0) {
    while (!cifre.empty()) {
        const std::size_t n = std::min<std::size_t>(16, cifre.size());
        r = static_cast<unsigned>((r * kStepen97[n] + vrednost(cifre.data(), n)) % 97);
        cifre.remove_prefix(n);
    }
    return r;
}

// The check digits of a body of any number of digits, 2 to 98.
inline int kontrolni97(std::string_view cifre) {
    return 98 - static_cast<int>(ostatak97(cifre) * 100 % 97);
}

// ---- ISO/IEC 7064 MOD 11,10: the PIB ---------------------------------------------

// Two steps of the loop at once: from p (1 to 10) and two digits, the next p. One
// step: p + d mod 10, 10 for 0, then twice that mod 11.
inline constexpr auto kPibDvaKoraka = [] {
    std::array<std::array<std::uint8_t, 100>, 11> t{};
    const auto korak = [](int p, int d) {
        int s = (p + d) % 10;
        if (s == 0) s = 10;
        return 2 * s % 11;
    };
    for (int p = 0; p <= 10; ++p)
        for (int dd = 0; dd < 100; ++dd)
            t[p][dd] = static_cast<std::uint8_t>(korak(korak(p, dd / 10), dd % 10));
    return t;
}();

// The check digit of a PIB's first eight digits.
template <class Char>
inline unsigned pibKontrolna(const Char* d) {
    unsigned p = 10;
    for (int i = 0; i < 8; i += 2) p = kPibDvaKoraka[p][static_cast<unsigned>(dveCifre(d + i))];
    return (11 - p) % 10;
}

// ---- Weighted modulus 11: the JMBG -----------------------------------------------

// The check digit of a JMBG's first twelve digits: weights 7 6 5 4 3 2 7 6 5 4 3 2,
// 11 - (sum mod 11), 0 for 10 and 11.
template <class Char>
inline unsigned jmbgKontrolna(const Char* d) {
    const unsigned s = tezinskiZbir<Char>(cetiri(d), tezine<Char>(7, 6, 5, 4)) +
                       tezinskiZbir<Char>(cetiri(d + 4), tezine<Char>(3, 2, 7, 6)) +
                       tezinskiZbir<Char>(cetiri(d + 8), tezine<Char>(5, 4, 3, 2));
    const unsigned m = 11 - s % 11;
    return m > 9 ? 0 : m;
}

}  // namespace engine::moduli
