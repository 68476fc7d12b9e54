#pragma once
// The QR symbol of an IPS payload: byte mode (the payload's UTF-8 bytes, no ECI
// header), error correction level M, a quiet zone of four modules. Plain C++ on
// libqrencode, shared by the command and the slip window; its pictures: qr/slike.h
// (PNG, SVG) and qr/crtez.h (drawn with a painter, on the Qt side).

#include <string_view>
#include <vector>

namespace qr {

// The symbol's modules with the quiet zone around them, row by row; true is dark.
struct Simbol {
    int strana = 0;                     // modules a side, the quiet zone included
    std::vector<unsigned char> moduli;  // 1 dark, 0 light
    bool tamno(int x, int y) const { return moduli[static_cast<std::size_t>(y) * strana + x] != 0; }
};

inline constexpr int kTihaZona = 4;

// Throws std::length_error for a payload too long for any symbol (an IPS payload
// never is).
Simbol simbol(std::string_view payload);

}  // namespace qr
