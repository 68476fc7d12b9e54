#include "cli/tabela.h"

#include <cstdio>
#include <exception>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/io.h"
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

int obradiTabelu(const Tabela& t) {
    Output out;
    engine::tabela::Citac citac(
        [&out](char* u, std::size_t najvise) { return readInput(out, u, najvise); }, t.kodiranje);
    if (const engine::tabela::Greska g = citac.zaglavlje(t.kolone)) {
        std::fprintf(stderr, "greška: %s\n", poruka(g).c_str());
        return 2;
    }
    if (t.pripremi) {
        if (const std::string problem = t.pripremi(); !problem.empty()) {
            std::fprintf(stderr, "greška: %s\n", problem.c_str());
            return 2;
        }
    }
#ifdef _WIN32
    // The records' bytes as they are: a Windows text stream would turn the CR LF that
    // ends a record, or stands in a cell, into CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const char sep = citac.separator();
    const std::string_view kraj = citac.krajReda();
    std::string& o = out.text();
    o.append("\xEF\xBB\xBF").append(citac.tekstZaglavlja());
    for (const std::string_view ime : t.dodate) engine::csv::polje(o.append(1, sep), ime, sep);
    o.append(kraj);

    bool sviIspravni = true;
    engine::tabela::Red red;
    std::vector<std::string> dodato(t.dodate.size());
    while (citac.sledeci(red)) {
        for (std::string& d : dodato) d.clear();
        if (red.greska) {
            dodato.front() = "greška: " + poruka(red.greska);
            sviIspravni = false;
        } else {
            try {
                sviIspravni &= t.red(red.broj, red.celije, dodato);
            } catch (const std::exception& e) {
                for (std::string& d : dodato) d.clear();
                dodato.front() = std::string("greška: ") + e.what();
                sviIspravni = false;
            }
        }
        o.append(red.tekst);
        for (const std::string& d : dodato) engine::csv::polje(o.append(1, sep), d, sep);
        o.append(kraj);
        out.spill();
    }
    if (citac.greskaCitanja()) {
        out.flush();
        std::fputs("greška: standardni ulaz se ne može čitati\n", stderr);
        return 2;
    }
    if (!out.flush()) return 2;
    return sviIspravni ? 0 : 1;
}

}  // namespace cli
