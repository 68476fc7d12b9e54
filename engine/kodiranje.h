#pragma once
// The encodings the court's tables come in: UTF-8 (a "CSV UTF-8" of a spreadsheet, or
// a file written by a program), Windows-1250 (what a Serbian Latin Windows saves as
// "CSV") and Windows-1251 (the same on a Serbian Cyrillic Windows); text converted
// from them to UTF-8, and which of them a text is in, told from its bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::kodiranje {

enum class Kodiranje { Utf8, Windows1250, Windows1251 };

// "utf-8", "windows-1250", "windows-1251": the names the command takes and says.
std::string_view ime(Kodiranje k);
// The encoding of a name, whatever its case; nullopt for another.
std::optional<Kodiranje> izImena(std::string_view ime);

// The character of byte `bajt` (0x80 to 0xFF) in a code page, 0 where it has none
// (0x81, 0x83, 0x88, 0x90, 0x98 in Windows-1250, 0x98 in Windows-1251).
char16_t znak(Kodiranje k, unsigned char bajt);

// Appends `bajtovi`, in encoding `k`, to `out` in UTF-8: each byte without a
// character (an ill-formed one in UTF-8) becomes U+FFFD. The first such byte, or npos.
std::size_t uUtf8(std::string_view bajtovi, Kodiranje k, std::string& out);

// What the bytes of a text say about its encoding.
enum class Procena {
    Ascii,        // nothing: ASCII is the same in all three
    Utf8,         // well-formed UTF-8 (or mostly: more sequences well-formed than not)
    Windows1250,  // Latin letters with diacritics, within words of ASCII letters
    Windows1251,  // words of Cyrillic letters only
    Neodredjeno,  // not UTF-8, and the words do not tell the two code pages apart
};
Procena proceni(std::string_view bajtovi);

}  // namespace engine::kodiranje
