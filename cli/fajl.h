#pragma once
// The files the command writes (the QR code's pictures): written whole or not at all.

#include <string>

namespace cli {

// Writes `bajtovi` to the file `put` (UTF-8, also on Windows), over what was there.
// An empty string, or why the picture could not be written ("slika se ne može upisati
// u ..."); a write that fails part way removes the file rather than leave a piece.
std::string upisiSliku(const std::string& put, const std::string& bajtovi);

}  // namespace cli
