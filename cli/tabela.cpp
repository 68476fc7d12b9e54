#include "cli/tabela.h"

#include <cstdio>
#include <exception>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/io.h"
#include "cli/konzola.h"
#include "engine/csv.h"

namespace cli {

namespace {

// What a row or a header refused for its encoding adds: how to give the right one.
constexpr const char* kNavediteKodiranje =
    " (navedite kodiranje tabele: --kodiranje utf-8, windows-1250 ili windows-1251)";

std::string poruka(const engine::tabela::Greska& g) {
    return g.tekst + (g.kodiranje ? kNavediteKodiranje : "");
}

}  // namespace

const char* const kTabelaTekst =
    "\n"
    "Tabela: prvi red je zaglavlje sa nazivima kolona, velikim ili malim slovima, sa\n"
    "kvačicama ili bez njih (Račun, RACUN i racun su ista kolona); ostale kolone se\n"
    "prepisuju. Polja su odvojena zarezom, tačkom-zarezom ili tabulatorom, kako ih\n"
    "zaglavlje odvaja; polje pod navodnicima (\"...\", \"\" za navodnik) može sadržati\n"
    "i odvajač i prelom reda. Razmaci oko polja se ne računaju; prazni redovi na kraju\n"
    "se preskaču. Kodiranje je UTF-8 (i sa BOM), Windows-1250 ili Windows-1251 (CSV\n"
    "iz Excela) i prepoznaje se samo; --kodiranje ga zadaje. Tabela se ispisuje u\n"
    "UTF-8 sa BOM, sa istim odvajačem, pa je Excel otvara dvoklikom.\n";

bool kodiranjeTabele(const std::string& ime,
                     std::optional<engine::kodiranje::Kodiranje>& kodiranje) {
    kodiranje.reset();
    if (ime.empty()) return true;
    kodiranje = engine::kodiranje::izImena(ime);
    return kodiranje.has_value();
}

namespace {

// The added fields of a row: its own error, or the command's work on its cells. False
// when the row has an error.
bool dodaj(const Tabela& t, const engine::tabela::Red& red, std::vector<std::string>& dodato) {
    for (std::string& d : dodato) d.clear();
    try {
        if (!red.greska) return t.red(red.broj, red.celije, dodato);
        dodato.front() = "greška: " + poruka(red.greska);
    } catch (const std::exception& e) {
        for (std::string& d : dodato) d.clear();
        dodato.front() = std::string("greška: ") + e.what();
    }
    return false;
}

// A record written back: its text, then the added fields.
void pisi(std::string& o, std::string_view tekst, const auto& dodato, char sep,
          std::string_view kraj) {
    o.append(tekst);
    for (const auto& d : dodato) engine::csv::polje(o.append(1, sep), d, sep);
    o.append(kraj);
}

}  // namespace

int obradiTabelu(const Tabela& t) {
    Output out;
    engine::tabela::Citac citac(
        [&out](char* u, std::size_t najvise) { return readInput(out, u, najvise); }, t.kodiranje);
    std::string problem = poruka(citac.zaglavlje(t.kolone));
    if (problem.empty() && t.pripremi) problem = t.pripremi();
    if (!problem.empty()) {
        konzola::greska(problem);
        return 2;
    }
#ifdef _WIN32
    // The records' bytes as they are: a Windows text stream would turn the CR LF that
    // ends a record, or stands in a cell, into CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    out.text() = "\xEF\xBB\xBF";
    pisi(out.text(), citac.tekstZaglavlja(), t.dodate, citac.separator(), citac.krajReda());
    bool sviIspravni = true;
    engine::tabela::Red red;
    std::vector<std::string> dodato(t.dodate.size());
    while (citac.sledeci(red)) {
        sviIspravni &= dodaj(t, red, dodato);
        pisi(out.text(), red.tekst, dodato, citac.separator(), citac.krajReda());
        out.spill();
    }
    if (citac.greskaCitanja()) {
        out.flush();
        konzola::greska("standardni ulaz se ne može čitati");
        return 2;
    }
    if (!out.flush()) return 2;
    return sviIspravni ? 0 : 1;
}

}  // namespace cli
