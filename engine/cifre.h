#pragma once
// ASCII digits eight to a word: whether a text is digits, and the value of eight digits
// in three steps of multiply and mask; for the readers of numbers (engine/oblici),
// which read millions of numbers in the command's batch checks.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::cifre {

inline constexpr bool cifra(char c) { return c >= '0' && c <= '9'; }

inline int dveCifre(const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

// Eight characters in one word, the first in the lowest byte.
inline std::uint64_t osam(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

// Whether all eight bytes of `w` are ASCII digits: each has 3 in its high half, and
// so has each plus 6; a byte that carries into the next has F there.
inline bool osamCifara(std::uint64_t w) {
    constexpr std::uint64_t k1 = 0x0101010101010101;
    return ((w & (k1 * 0xF0)) | (((w + k1 * 6) & (k1 * 0xF0)) >> 4)) == k1 * 0x33;
}

// The value of the eight digits at `p`, the first the most significant: pairs, then
// fours, then all eight, each step in place.
inline std::uint64_t vrednostReci(std::uint64_t w) {
    std::uint64_t v = w - 0x3030303030303030;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
    return (v * 10000 + (v >> 32)) & 0xFFFFFFFF;
}
inline std::uint64_t vrednost8(const char* p) { return vrednostReci(osam(p)); }

inline constexpr std::uint64_t kStepen[9] = {1,      10,      100,      1000,     10000,
                                             100000, 1000000, 10000000, 100000000};

// Eight at a time (the last eight overlapping those before), then one by one.
inline bool sveCifre(std::string_view t) {
    const std::size_t n = t.size();
    if (n < 8) return std::all_of(t.begin(), t.end(), cifra);
    for (std::size_t i = 0; i + 8 < n; i += 8)
        if (!osamCifara(osam(t.data() + i))) return false;
    return osamCifara(osam(t.data() + n - 8));
}

// w0*d0 + w1*d1 + w2*d2 + w3*d3 for the four digits at `p`, for weights whose sum
// with the digits stays below 256: the product with the weights in reverse order
// gathers it in the top byte, the sums below it smaller still.
inline unsigned tezinski(const char* p, std::uint32_t w0, std::uint32_t w1, std::uint32_t w2,
                         std::uint32_t w3) {
    std::uint32_t d;
    std::memcpy(&d, p, sizeof d);
    if constexpr (std::endian::native == std::endian::big) d = __builtin_bswap32(d);
    d -= 0x30303030u;
    return (d * (w0 << 24 | w1 << 16 | w2 << 8 | w3)) >> 24;
}

}  // namespace engine::cifre
