#pragma once
// The decoders of qr/slika.cpp, one a format, each on its library. Each checks the
// picture's size against kNajvisePiksela before it allocates, and throws GreskaSlike.

#include <cstdint>
#include <string>
#include <string_view>

#include "qr/slika.h"

namespace qr::detail {

Siva png(std::string_view bajtovi);
Siva jpeg(std::string_view bajtovi);
Siva gif(std::string_view bajtovi);
Siva bmp(std::string_view bajtovi);

// A picture of `sirina` × `visina` pixels, white, its size checked first ("slika je
// prevelika: 9000 × 9000 piksela (najviše ...)" or "slika nema ni jedan piksel").
Siva prazna(std::int64_t sirina, std::int64_t visina);

// "slika je nepotpuna ili oštećena (FORMAT: zasto)".
[[noreturn]] void ostecena(const char* format, const std::string& zasto);

// The gray of a colour, as the eye weighs red, green and blue (ITU-R BT.601), and of a
// pixel `alfa` opaque over white paper.
inline std::uint8_t siva(unsigned r, unsigned g, unsigned b) {
    return static_cast<std::uint8_t>((r * 299 + g * 587 + b * 114 + 500) / 1000);
}
inline std::uint8_t naBelom(unsigned siva, unsigned alfa) {
    return static_cast<std::uint8_t>((siva * alfa + 255 * (255 - alfa) + 127) / 255);
}

}  // namespace qr::detail
