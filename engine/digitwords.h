#pragma once
// Four UTF-16 characters at once, in one 64-bit word: whether all four are ASCII
// digits, their value as a number, and a weighted sum of them. For the check-digit
// rules, which read millions of numbers in the command's batch checks.

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::digitwords {

// Characters p[0] to p[3], p[0] in the lowest 16 bits.
inline std::uint64_t load(const char16_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        return word;
    } else {
        return std::uint64_t{p[0]} | std::uint64_t{p[1]} << 16 | std::uint64_t{p[2]} << 32 |
               std::uint64_t{p[3]} << 48;
    }
}

constexpr std::uint64_t kZeros = 0x0030003000300030;  // "0000"

// Whether all four characters lie between "0" (0x30) and "9" (0x39): each has the
// high part 0x003 and so has each plus 6. A character that overflows when 6 is
// added (0xFFFA and up) has the high part 0xFFF already, so no carry lets a word
// pass.
inline bool allDigits(std::uint64_t word) {
    constexpr std::uint64_t kHigh = 0xFFF0FFF0FFF0FFF0, kSix = 0x0006000600060006;
    return (((word & kHigh) ^ kZeros) | (((word + kSix) & kHigh) ^ kZeros)) == 0;
}

// For a word of digits d0 (first) to d3: w0*d0 + w1*d1 + w2*d2 + w3*d3, for weights
// whose sum stays below 65536 / 9. The product of the digits with the weights in
// reverse order gathers this sum in its top 16 bits; the sums below it are smaller
// still, so none carries into it.
constexpr std::uint64_t weights(std::uint64_t w0, std::uint64_t w1, std::uint64_t w2,
                                std::uint64_t w3) {
    return w0 << 48 | w1 << 32 | w2 << 16 | w3;
}
inline unsigned weightedSum(std::uint64_t digitWord, std::uint64_t reversedWeights) {
    return static_cast<unsigned>(((digitWord - kZeros) * reversedWeights) >> 48);
}

// The four digits as a number, 0 to 9999.
inline unsigned value(std::uint64_t digitWord) {
    return weightedSum(digitWord, weights(1000, 100, 10, 1));
}

}  // namespace engine::digitwords
