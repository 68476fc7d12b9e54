#pragma once
// The symbol's pictures as files hold them: PNG and SVG bytes. Plain C++ (libpng),
// shared by the command and the slip window, so that both write the same picture of
// the same symbol.

#include <string>

#include "qr/simbol.h"

namespace qr {

// The symbol as a black and white PNG (one bit a pixel), `piksela` pixels a module,
// and with `dpi` above 0 that resolution noted in the picture (a pHYs chunk). Throws
// std::runtime_error when libpng cannot make it (out of memory).
std::string png(const Simbol& s, int piksela, int dpi = 0);

// The symbol as an SVG picture, one square path, `piksela` pixels a module.
std::string svg(const Simbol& s, int piksela);

}  // namespace qr
