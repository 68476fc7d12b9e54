#pragma once
// The rules each field of an IPS payload keeps, shared by the builder and the reader
// (engine/ips.h). Each check returns the reason, in Serbian, or an empty string.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/granice.h"

namespace engine::ips::pravila {

// Limits of the text fields: characters (a line break counts as one) and lines.
struct Granice {
    std::size_t znakova;
    std::size_t redova;
};
inline constexpr Granice kNaziv{kZnakovaNaziva, kRedovaNaziva};  // N and P
inline constexpr Granice kSvrha{kZnakovaSvrhe, 1};               // S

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
// A reference as a payload holds it: at most kZnakovaPoziva characters, a model of two digits
// first ("00" where the payee uses none); model 97 digits only, the two check digits
// holding (ISO/IEC 7064 MOD 97-10) and a number after them; any other model digits
// with dashes between them; letters and other characters refused.
std::string poziv(std::string_view tekst);
// A payment code: kCifaraSifre digits, the first 1 or 2.
std::string sifra(std::string_view tekst);
// An amount as the payload holds it after "RSD": digits, a decimal comma, at most two
// decimals, above zero, at most kZnakovaIznosa characters.
std::string iznos(std::string_view tekst);

// An amount as a slip or the command gives it: digits, perhaps a decimal comma or point
// and one or two decimals, no thousands separator; in `iznos` as the payload holds it
// after "RSD" (leading zeros dropped, two decimals), which iznos() then checks.
std::string unetIznos(std::string_view tekst, std::string& iznos);

// Longest amount after "RSD" (engine/granice.h).
inline constexpr std::size_t kIznosNajvise = kZnakovaIznosa;

}  // namespace engine::ips::pravila
