#pragma once
// The files the command writes (the QR code's pictures): written whole or not at all.

#include <filesystem>
#include <string>

namespace cli {

// A name given in UTF-8 as the system takes it: on Windows UTF-16 (the narrow calls
// would read the bytes in the ANSI code page, which has no Cyrillic), elsewhere the
// bytes as they are; and back. Throws on Windows for a name that is not UTF-8.
std::filesystem::path putanja(const std::string& put);
std::string utf8(const std::filesystem::path& put);

// Writes `bajtovi` to the file `put` (UTF-8, also on Windows), over what was there.
// An empty string, or why the picture could not be written ("slika se ne može upisati
// u ..."); a write that fails part way removes the file rather than leave a piece.
std::string upisiSliku(const std::string& put, const std::string& bajtovi);

}  // namespace cli
