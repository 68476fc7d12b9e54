#pragma once
// The QR symbol of an IPS payload (qr/simbol.h, shared with the slip window) and its
// pictures written to files.

#include <string>
#include <string_view>
#include <vector>

#include "qr/simbol.h"

namespace cli::qr {

using ::qr::kTihaZona;
using ::qr::Simbol;
using ::qr::simbol;
using ::qr::svg;

// Writes the symbol as a black and white PNG, `piksela` pixels a module. An empty
// string, or why the file could not be written.
std::string pisiPng(const Simbol& s, int piksela, const std::string& put);

// The same as an SVG picture (svg above).
std::string pisiSvg(const Simbol& s, int piksela, const std::string& put);

}  // namespace cli::qr
