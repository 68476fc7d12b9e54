#pragma once
// Text as the command receives it (bytes, meant to be UTF-8) and as the engine takes
// it (UTF-16). UTF-8 itself is read, and a refused character described, by
// engine/utf8.h.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// `text` made safe for one field of a tab-separated line: each ill-formed byte and
// each control character (a tab, a carriage return, ...) becomes U+FFFD.
std::string shown(std::string_view text);

// Texts of ASCII characters between the two encodings; the engine's inputs and
// results that pass through here are digits and "-".
std::u16string toU16(std::string_view ascii);
std::string toAscii(const std::u16string& text);

#ifdef _WIN32
// The command line's arguments, the program's name first, in UTF-8.
std::vector<std::string> argumentiUtf8();
#endif

}  // namespace cli
