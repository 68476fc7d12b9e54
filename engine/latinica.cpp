// The text fields of a slip in Serbian Latin: each Serbian Cyrillic letter replaced by
// its Latin letter or pair of letters.
#include "engine/ips.h"
#include "engine/utf8.h"

namespace engine::ips {

namespace {

// The Latin of the Cyrillic letter `c` (capital form for a capital), or null for a
// character that is not a Serbian Cyrillic letter.
const char* latinicom(char32_t c) {
    switch (c) {
    // clang-format off
    case U'А': return "A";  case U'Б': return "B";  case U'В': return "V";
    case U'Г': return "G";  case U'Д': return "D";  case U'Ђ': return "Đ";
    case U'Е': return "E";  case U'Ж': return "Ž";  case U'З': return "Z";
    case U'И': return "I";  case U'Ј': return "J";  case U'К': return "K";
    case U'Л': return "L";  case U'Љ': return "Lj"; case U'М': return "M";
    case U'Н': return "N";  case U'Њ': return "Nj"; case U'О': return "O";
    case U'П': return "P";  case U'Р': return "R";  case U'С': return "S";
    case U'Т': return "T";  case U'Ћ': return "Ć";  case U'У': return "U";
    case U'Ф': return "F";  case U'Х': return "H";  case U'Ц': return "C";
    case U'Ч': return "Č";  case U'Џ': return "Dž"; case U'Ш': return "Š";
    case U'а': return "a";  case U'б': return "b";  case U'в': return "v";
    case U'г': return "g";  case U'д': return "d";  case U'ђ': return "đ";
    case U'е': return "e";  case U'ж': return "ž";  case U'з': return "z";
    case U'и': return "i";  case U'ј': return "j";  case U'к': return "k";
    case U'л': return "l";  case U'љ': return "lj"; case U'м': return "m";
    case U'н': return "n";  case U'њ': return "nj"; case U'о': return "o";
    case U'п': return "p";  case U'р': return "r";  case U'с': return "s";
    case U'т': return "t";  case U'ћ': return "ć";  case U'у': return "u";
    case U'ф': return "f";  case U'х': return "h";  case U'ц': return "c";
    case U'ч': return "č";  case U'џ': return "dž"; case U'ш': return "š";
    default: return nullptr;
        // clang-format on
    }
}

// A capital letter, Cyrillic or Latin.
bool velikoSlovo(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x42F) || c == U'Č' || c == U'Ć' ||
           c == U'Đ' || c == U'Š' || c == U'Ž';
}

}  // namespace

std::string latinica(std::string_view tekst) {
    std::string out;
    out.reserve(tekst.size());
    for (std::size_t at = 0; at < tekst.size();) {
        const utf8::Znak z = utf8::dekodiraj(tekst, at);
        const char* l = z.duzina ? latinicom(z.kod) : nullptr;
        if (!l) {
            // Kept as it is, an ill-formed byte too (the rules refuse it later).
            const std::size_t n = z.duzina ? z.duzina : 1;
            out.append(tekst.substr(at, n));
            at += n;
            continue;
        }
        at += z.duzina;
        std::string_view latin(l);
        // Lj, Nj, Dž within a word in capitals: LJ, NJ, DŽ.
        if (latin.size() > 1 && latin[0] >= 'A' && latin[0] <= 'Z' && at < tekst.size()) {
            const utf8::Znak sledeci = utf8::dekodiraj(tekst, at);
            if (sledeci.duzina && velikoSlovo(sledeci.kod)) {
                out += latin[0];
                out += latin == "Lj" ? "J" : latin == "Nj" ? "J" : "Ž";
                continue;
            }
        }
        out.append(latin);
    }
    return out;
}

std::optional<Greska> sastavi(const Nalog& napisan, bool latinica, std::string& out,
                              Delovi& delovi) {
    if (!latinica) return sastavi(napisan, out, delovi);
    std::string kakoJeNapisan;
    Delovi d;
    if (auto g = sastavi(napisan, kakoJeNapisan, d)) return g;
    Nalog latinicom = napisan;
    uLatinicu(latinicom);
    return sastavi(latinicom, out, delovi);
}

void uLatinicu(Nalog& n) {
    for (std::string& red : n.primalac) red = latinica(red);
    for (std::string& red : n.platilac) red = latinica(red);
    n.svrha = latinica(n.svrha);
}

}  // namespace engine::ips
