#pragma once
// The QR symbol of an IPS payload and its pictures: byte mode (the payload's UTF-8
// bytes, no ECI header), error correction level M, a quiet zone of four modules.

#include <string>
#include <string_view>
#include <vector>

namespace cli::qr {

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

// Writes the symbol as a black and white PNG, `piksela` pixels a module. An empty
// string, or why the file could not be written.
std::string pisiPng(const Simbol& s, int piksela, const std::string& put);

// The symbol as an SVG picture, one square path, `piksela` pixels a module.
std::string svg(const Simbol& s, int piksela);
std::string pisiSvg(const Simbol& s, int piksela, const std::string& put);

}  // namespace cli::qr
