#include "cli/izracunaj.h"

#include <cstdio>
#include <stdexcept>

#include "cli/csv.h"
#include "cli/io.h"
#include "cli/text.h"
#include "engine/fields.h"
#include "engine/oblici.h"
#include "engine/references.h"
#include "engine/utf8.h"
#include "engine/widening.h"

namespace cli {

namespace {

struct Greska : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value of field `ime`, up to `najvise` digits: the first character that is not
// a digit, or the first past the last allowed, is refused.
std::u16string polje(std::string_view ime, std::string_view vrednost, std::size_t najvise) {
    for (std::size_t i = 0; i < vrednost.size(); ++i)
        if (vrednost[i] < '0' || vrednost[i] > '9' || i == najvise)
            throw Greska(std::string(ime) + ", " + engine::utf8::odbijen(vrednost, i, i + 1));
    return toU16(vrednost);
}

// A choice given by its number: the value of the digits, or -1.
int broj(std::string_view ime, std::string_view vrednost) {
    polje(ime, vrednost, 3);
    return vrednost.empty() ? -1 : std::stoi(std::string(vrednost));
}

std::u16string sud(const std::vector<std::string_view>& v) {
    const int sudija = broj("sudija", v[0]);
    if (sudija < 1 || sudija > engine::kBrojSudija)
        throw Greska("sudija: mora biti broj od 1 do " + std::to_string(engine::kBrojSudija));
    // Case numbers and years as the fields leave them: widened to their widths.
    return engine::pozivSud(
        sudija,
        engine::brojnula(polje("predmet", v[1], engine::kSirinaPredmeta), engine::kSirinaPredmeta),
        engine::brojnula(polje("godina", v[2], engine::kSirinaGodine), engine::kSirinaGodine));
}

// The municipality whose code has the value `sifra` (a table may have lost the code's
// leading zero: 26 is 026), or null.
const engine::Opstina* opstinaPoSifri(int sifra) {
    for (const engine::Opstina* o : engine::kOpstine) {
        int vrednost = 0;
        for (const char16_t c : o->sifra) vrednost = vrednost * 10 + (c - u'0');
        if (vrednost == sifra) return o;
    }
    return nullptr;
}

std::u16string odeljenje(const std::vector<std::string_view>& v) {
    const engine::Opstina* opstina = opstinaPoSifri(broj("opstina", v[0]));
    if (!opstina) throw Greska("opstina: mora biti " + sifreOpstina(" ili ", true));
    return engine::pozivOdeljenje(
        *opstina,
        engine::brojnula(polje("predmet", v[1], engine::kSirinaPredmeta), engine::kSirinaPredmeta),
        engine::brojnula(polje("godina", v[2], engine::kSirinaGodine), engine::kSirinaGodine));
}

// Where each column that `nacin` takes stands in the header; "opština" is taken for
// "opstina". Empty, after a message on standard error, when one is missing.
std::vector<std::size_t> mestaKolona(Nacin nacin, const std::vector<std::string>& zaglavlje) {
    std::vector<std::size_t> mesta;
    for (const std::string_view ime : kolone(nacin)) {
        const std::size_t i = csv::kolona(zaglavlje, ime, ime == "opstina" ? "opština" : "");
        if (i == std::string::npos) {
            std::fprintf(stderr, "greška: zaglavlje tabele nema kolonu %.*s\n",
                         static_cast<int>(ime.size()), ime.data());
            return {};
        }
        mesta.push_back(i);
    }
    return mesta;
}

// The reference for one data row of `kolona` fields; throws for a bad row.
std::string zaRed(Nacin nacin, std::string_view red, char sep, std::size_t kolona,
                  const std::vector<std::size_t>& mesta) {
    if (red.empty()) throw Greska("prazan red");
    std::vector<std::string> polja;
    if (!csv::podeli(red, sep, polja)) throw Greska("navodnik nije zatvoren");
    if (polja.size() != kolona)
        throw Greska("broj kolona u redu (" + std::to_string(polja.size()) +
                     ") nije kao u zaglavlju (" + std::to_string(kolona) + ")");
    std::vector<std::string_view> vrednosti;
    for (const std::size_t i : mesta) vrednosti.emplace_back(polja[i]);
    return izracunaj(nacin, vrednosti);
}

}  // namespace

const std::vector<std::string_view>& kolone(Nacin nacin) {
    static const std::vector<std::string_view> kKolone[] = {
        {"sudija", "predmet", "godina"}, {"opstina", "predmet", "godina"}, {"broj"}};
    return kKolone[static_cast<int>(nacin)];
}

std::string izracunaj(Nacin nacin, const std::vector<std::string_view>& v) {
    switch (nacin) {
    case Nacin::Sud:
        return toAscii(sud(v));
    case Nacin::Odeljenje:
        return toAscii(odeljenje(v));
    case Nacin::Slobodan: {
        // Up to the longest number a reference carries, computed digit by digit.
        const engine::oblici::Broj b = engine::oblici::slobodan(v[0]);
        if (!b) throw Greska(b.greska);
        return std::string(b.oblik());
    }
    }
    return {};
}

int izracunajJedan(Nacin nacin, const std::vector<std::string_view>& vrednosti) {
    try {
        std::printf("%s\n", izracunaj(nacin, vrednosti).c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "greška: %s\n", e.what());
        return 1;
    }
}

int izracunajTabelu(Nacin nacin) {
    Output out;
    Input in(out);
    std::string_view red;
    if (!in.next(red)) {
        std::fputs("greška: na ulazu nema zaglavlja tabele\n", stderr);
        return 2;
    }
    // A table saved by a spreadsheet may begin with a byte order mark; it stays in the
    // copy of the header.
    const std::string_view zaglavlje = csv::bezOznake(red);
    const char sep = csv::separator(zaglavlje);
    std::vector<std::string> nazivi;
    csv::podeli(zaglavlje, sep, nazivi);
    const std::vector<std::size_t> mesta = mestaKolona(nacin, nazivi);
    if (mesta.empty()) return 2;
    out.text().append(red).append(1, sep).append("poziv_na_broj\n");

    bool sviIspravni = true;
    while (in.next(red)) {
        std::string dodatak;
        try {
            dodatak = zaRed(nacin, red, sep, nazivi.size(), mesta);
        } catch (const std::exception& e) {
            dodatak = std::string("greška: ") + e.what();
            sviIspravni = false;
        }
        out.text().append(red).append(1, sep).append(csv::polje(dodatak, sep)).append(1, '\n');
        out.spill();
    }
    if (!out.flush() || in.failed()) return 2;
    return sviIspravni ? 0 : 1;
}

std::string sifreOpstina(std::string_view izmedju, bool saNazivima) {
    std::string out;
    for (const engine::Opstina* o : engine::kOpstine) {
        if (!out.empty()) out += izmedju;
        out += toAscii(std::u16string(o->sifra));
        if (saNazivima) out += " (" + toAscii(std::u16string(o->naziv)) + ")";
    }
    return out;
}

std::string cifara(int n) {
    const bool malo = n % 10 >= 1 && n % 10 <= 4 && (n % 100 < 11 || n % 100 > 14);
    return std::to_string(n) + (malo ? " cifre" : " cifara");
}

}  // namespace cli
