#pragma once
// The rules each field of an IPS payload keeps, shared by the builder and the reader
// (engine/ips.h). Each check returns the reason, in Serbian, or an empty string.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ips::pravila {

// Limits of the text fields: characters (a line break counts as one) and lines.
struct Granice {
    std::size_t znakova;
    std::size_t redova;
};
inline constexpr Granice kNaziv{70, 3};  // N and P
inline constexpr Granice kSvrha{35, 1};  // S

// Counts a text field's lines as they are checked one after another.
class Tekst {
public:
    explicit Tekst(Granice granice) : granice_(granice) {}
    // Checks the next line: at least one character, each a permitted one (letters of
    // the Serbian Latin and Cyrillic alphabets and ASCII, digits, a space and the
    // permitted signs), and the field's limits with the lines before it.
    std::string red(std::string_view tekst);

private:
    Granice granice_;
    std::size_t redova_ = 0;
    std::size_t znakova_ = 0;
};

// An account in its payload form: 18 digits leaving 1 by 97.
std::string racun(std::string_view cifre);
// A reference as a payload holds it: at most 25 characters, a model of two digits
// first ("00" where the payee uses none); model 97 digits only, the two check digits
// holding (ISO/IEC 7064 MOD 97-10) and a number after them; any other model digits
// with dashes between them; letters and other characters refused.
std::string poziv(std::string_view tekst);
// A payment code: three digits, the first 1 or 2.
std::string sifra(std::string_view tekst);
// An amount as the payload holds it after "RSD": digits, a decimal comma, at most two
// decimals, above zero, at most 15 characters.
std::string iznos(std::string_view tekst);

// The code point of the well-formed UTF-8 sequence at byte `at` of `t` and its length;
// a length of 0 for an ill-formed one.
struct Znak {
    char32_t kod;
    std::size_t duzina;
};
Znak dekodiraj(std::string_view t, std::size_t at);
// 'x' for a visible character, U+000D for an invisible one.
std::string opis(std::string_view t, Znak z, std::size_t at);

// Longest amount after "RSD" (the field is at most 18 characters).
inline constexpr std::size_t kIznosNajvise = 15;

}  // namespace engine::ips::pravila
