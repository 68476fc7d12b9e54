#include "engine/ipsrules.h"

#include <algorithm>

#include "engine/moduli.h"
#include "engine/utf8.h"

namespace engine::ips::pravila {

namespace {

// The letters beyond ASCII: the Serbian Latin Č Ć Đ Š Ž and the Serbian Cyrillic
// alphabet, capital and small.
bool srpskoSlovo(char32_t c) {
    switch (c) {
    // clang-format off
    case U'Č': case U'č': case U'Ć': case U'ć': case U'Đ': case U'đ':
    case U'Š': case U'š': case U'Ž': case U'ž':
    // Ђ Ј Љ Њ Ћ Џ and their small letters.
    case 0x402: case 0x408: case 0x409: case 0x40A: case 0x40B: case 0x40F:
    case 0x452: case 0x458: case 0x459: case 0x45A: case 0x45B: case 0x45F:
        return true;
    default:
        break;
    }
    // clang-format on
    // А to Ш and а to ш, but not Й and й, which Serbian does not use.
    return ((c >= 0x410 && c <= 0x428) || (c >= 0x430 && c <= 0x448)) && c != 0x419 && c != 0x439;
}

// Visible ASCII except "|", which separates the fields, and "\".
bool dozvoljenAscii(unsigned char c) { return c >= 0x20 && c <= 0x7E && c != '|' && c != '\\'; }

// Whether an amount has its thousands set apart: two decimal signs ("5.000,00",
// "1.000.000"), or a blank or an apostrophe between digits ("5 000", "5'000").
bool razdvojeneHiljade(std::string_view t) {
    if (std::count(t.begin(), t.end(), '.') + std::count(t.begin(), t.end(), ',') > 1) return true;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (!moduli::cifra(t[i - 1])) continue;
        const std::size_t n = t[i] == '\'' ? 1 : utf8::razmak(t, i);
        if (n > 0 && i + n < t.size() && moduli::cifra(t[i + n])) return true;
    }
    return false;
}

}  // namespace

std::string Tekst::red(std::string_view t) {
    ++redova_;
    // Lines after the first are named.
    const std::string gde = redova_ > 1 ? "red " + std::to_string(redova_) + ", " : std::string();
    if (redova_ > granice_.redova)
        return granice_.redova == 1 ? std::string("tekst mora biti u jednom redu")
                                    : "najviše " + std::to_string(granice_.redova) + " reda";
    if (t.empty())
        return granice_.redova == 1 ? std::string("prazan tekst")
                                    : "red " + std::to_string(redova_) + " je prazan";
    if (redova_ > 1) ++znakova_;  // the line break
    std::size_t znak = 0;
    for (std::size_t at = 0; at < t.size();) {
        ++znak;
        const unsigned char c = static_cast<unsigned char>(t[at]);
        if (c < 0x80) {
            if (!dozvoljenAscii(c)) return gde + utf8::odbijen(t, at, znak);
            ++at;
            continue;
        }
        const utf8::Znak z = utf8::dekodiraj(t, at);
        if (z.duzina == 0 || !srpskoSlovo(z.kod)) return gde + utf8::odbijen(t, at, znak);
        at += z.duzina;
    }
    znakova_ += znak;
    if (znakova_ > granice_.znakova)
        return "tekst je duži od " + std::to_string(granice_.znakova) + " znakova" +
               (granice_.redova > 1 ? " (prelom reda se broji kao jedan znak)" : "");
    return {};
}

std::string racun(std::string_view cifre) {
    if (cifre.size() != kCifaraRacuna || !moduli::sveCifre(cifre))
        return "račun ima " + std::to_string(kCifaraRacuna) + " cifara";
    // The check digits stand last.
    const std::size_t telo = kCifaraRacuna - 2;
    return moduli::kontrolni97(cifre.substr(0, telo)) == moduli::dveCifre(cifre.data() + telo)
               ? std::string()
               : std::string("kontrolni broj računa nije ispravan");
}

std::string poziv(std::string_view t) {
    if (t.size() > kZnakovaPoziva)
        return "poziv na broj ima najviše " + std::to_string(kZnakovaPoziva) + " znakova";
    if (t.size() < 2 || t.find_first_not_of("0123456789") < 2)
        return "poziv na broj počinje modelom od dve cifre (00 kada ga primalac ne koristi)";
    const std::string_view model = t.substr(0, 2), broj = t.substr(2);
    if (broj.empty()) return "posle modela nema poziva na broj";
    for (std::size_t i = 0; i < broj.size(); ++i) {
        const char c = broj[i];
        if (c >= '0' && c <= '9') continue;
        if (c != '-') {
            // All before it is ASCII: byte i + 2 is character i + 3.
            std::string razlog = utf8::odbijen(t, i + 2, i + 3);
            const utf8::Znak z = utf8::dekodiraj(t, i + 2);
            if (z.duzina != 0 && utf8::zamena(z.kod).empty())
                razlog += ": poziv na broj se piše ciframa";
            return razlog;
        }
        if (model == "97") return "poziv na broj po modelu 97 se piše samo ciframa, bez crtica";
        if (i + 1 == broj.size() || broj[i + 1] == '-')
            return "crtica u pozivu na broj stoji samo između dve cifre";
    }
    if (model != "97") return {};
    if (broj.size() < 3) return "posle modela i kontrolnog broja nema broja";
    // The check value of the number, computed digit by digit, as the reference may be
    // longer than a 64-bit number; "01" or "99" would also leave 1 by 97, but are
    // never a check value.
    const int k = moduli::kontrolni97(broj.substr(2));
    return k == moduli::dveCifre(broj.data())
               ? std::string()
               : std::string("kontrolni broj poziva na broj nije ispravan");
}

std::string sifra(std::string_view t) {
    if (t.size() != kCifaraSifre || !moduli::sveCifre(t) || (t[0] != '1' && t[0] != '2'))
        return "šifra plaćanja ima " + std::to_string(kCifaraSifre) +
               " cifre, prva je 1 (gotovina) ili 2 (bezgotovinsko)";
    return {};
}

std::string iznos(std::string_view t) {
    const std::size_t zarez = t.find(',');
    const std::string_view celi = t.substr(0, zarez);
    const std::string_view decimale =
        zarez == std::string_view::npos ? std::string_view() : t.substr(zarez + 1);
    if (zarez == std::string_view::npos || celi.empty() || decimale.size() > 2 ||
        celi.find_first_not_of("0123456789") != std::string_view::npos ||
        decimale.find_first_not_of("0123456789") != std::string_view::npos)
        return "iznos se piše ciframa, sa decimalnim zarezom i najviše dve decimale (RSD5000,00)";
    if (t.size() > kZnakovaIznosa)
        return "iznos ima najviše " + std::to_string(kZnakovaIznosa) + " znakova";
    if (t.find_first_of("123456789") == std::string_view::npos)
        return "iznos mora biti veći od nule";
    return {};
}

std::string unetIznos(std::string_view t, std::string& iznos) {
    const std::size_t znak = t.find_first_of(".,");
    std::string_view celi = t.substr(0, znak);
    const std::string_view decimale =
        znak == std::string_view::npos ? std::string_view() : t.substr(znak + 1);
    const bool bezDecimala = znak == std::string_view::npos;
    if (celi.empty() || !moduli::sveCifre(celi) || !moduli::sveCifre(decimale) ||
        (!bezDecimala && (decimale.empty() || decimale.size() > 2))) {
        if (razdvojeneHiljade(t)) return "iznos se piše bez razdvajanja hiljada (npr. 5000,00)";
        return "iznos se piše ciframa, po želji sa decimalnim zarezom ili tačkom i jednom ili "
               "dve decimale";
    }
    while (celi.size() > 1 && celi.front() == '0') celi.remove_prefix(1);
    iznos.assign(celi).push_back(',');
    iznos.push_back(decimale.size() > 0 ? decimale[0] : '0');
    iznos.push_back(decimale.size() > 1 ? decimale[1] : '0');
    return pravila::iznos(iznos);
}

}  // namespace engine::ips::pravila
