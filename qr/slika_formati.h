#pragma once
// The decoders of qr/slika.cpp, one a format, each on its library. Each checks the
// picture's size against kNajvisePiksela before it allocates (qr::prazna), and throws
// GreskaSlike.

#include <cstdint>
#include <string>
#include <string_view>

#include "qr/slika.h"

namespace qr::detail {

Siva png(std::string_view bajtovi);
Siva jpeg(std::string_view bajtovi);
Siva gif(std::string_view bajtovi);
Siva bmp(std::string_view bajtovi);

// "slika je nepotpuna ili oštećena (FORMAT: zasto)".
[[noreturn]] void ostecena(const char* format, const std::string& zasto);

}  // namespace qr::detail
