#include "cli/izracunaj.h"

#include <cstdio>
#include <stdexcept>

#include "cli/konzola.h"
#include "cli/tabela.h"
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
// a digit is refused, then digits past the last allowed, counted.
std::u16string polje(std::string_view ime, std::string_view vrednost, std::size_t najvise) {
    for (std::size_t i = 0; i < vrednost.size(); ++i)
        if (vrednost[i] < '0' || vrednost[i] > '9')
            throw Greska(std::string(ime) + ", " + engine::utf8::odbijen(vrednost, i, i + 1));
    if (vrednost.size() > najvise)
        throw Greska(std::string(ime) + " ima najviše " + cifara(static_cast<int>(najvise)) +
                     " (ovde: " + std::to_string(vrednost.size()) + ")");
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

// The reference column of a table of cases.
bool redTabele(Nacin nacin, const std::vector<std::string>& celije,
               std::vector<std::string>& dodato) {
    std::vector<std::string_view> vrednosti(celije.begin(), celije.end());
    dodato.front() = poziv(nacin, vrednosti);
    return true;
}

int jedan(Nacin nacin, const std::vector<std::string_view>& vrednosti) {
    try {
        konzola::pisi(stdout, poziv(nacin, vrednosti) + "\n");
        return 0;
    } catch (const std::exception& e) {
        konzola::greska(e.what());
        return 1;
    }
}

int tabela(const IzracunajOpcije& o) {
    Tabela t;
    for (const std::string_view ime : kolone(o.nacin)) t.kolone.push_back({ime});
    t.dodate = {"poziv_na_broj"};
    kodiranjeTabele(o.kodiranje, t.kodiranje);
    t.red = [nacin = o.nacin](std::size_t, const std::vector<std::string>& celije,
                              std::vector<std::string>& dodato) {
        return redTabele(nacin, celije, dodato);
    };
    return obradiTabelu(t);
}

}  // namespace

const std::vector<std::string_view>& kolone(Nacin nacin) {
    static const std::vector<std::string_view> kKolone[] = {
        {"sudija", "predmet", "godina"}, {"opstina", "predmet", "godina"}, {"broj"}};
    return kKolone[static_cast<int>(nacin)];
}

std::string poziv(Nacin nacin, const std::vector<std::string_view>& v) {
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

int pokreniIzracunaj(const IzracunajOpcije& o) {
    if (o.csv) return tabela(o);
    return jedan(o.nacin, std::vector<std::string_view>(o.vrednosti.begin(), o.vrednosti.end()));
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
