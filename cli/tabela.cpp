#include "cli/tabela.h"

#include <cstdio>
#include <stdexcept>

#include "cli/csv.h"
#include "cli/io.h"

namespace cli {

namespace {

struct LosRed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where each column of `kolone` stands in the header, npos for an optional one that
// is not there. Empty, after a message on standard error, when a required one is
// missing.
std::vector<std::size_t> mestaKolona(const std::vector<Kolona>& kolone,
                                     const std::vector<std::string>& zaglavlje) {
    std::vector<std::size_t> mesta;
    for (const Kolona& k : kolone) {
        const std::size_t i = csv::kolona(zaglavlje, k.ime, k.drugo);
        if (i == std::string::npos && k.obavezna) {
            std::fprintf(stderr, "greška: zaglavlje tabele nema kolonu %.*s\n",
                         static_cast<int>(k.ime.size()), k.ime.data());
            return {};
        }
        mesta.push_back(i);
    }
    return mesta;
}

// The cells of one data row of `kolona` fields, by `mesta`; throws LosRed for a line
// that is not such a row.
void celijeReda(std::string_view red, char sep, std::size_t kolona,
                const std::vector<std::size_t>& mesta, std::vector<std::string>& polja,
                std::vector<std::string>& celije) {
    if (red.empty()) throw LosRed("prazan red");
    if (!csv::podeli(red, sep, polja)) throw LosRed("navodnik nije zatvoren");
    if (polja.size() != kolona)
        throw LosRed("broj kolona u redu (" + std::to_string(polja.size()) +
                     ") nije kao u zaglavlju (" + std::to_string(kolona) + ")");
    for (std::size_t k = 0; k < mesta.size(); ++k) {
        if (mesta[k] == std::string::npos)
            celije[k].clear();
        else
            celije[k].assign(polja[mesta[k]]);
    }
}

}  // namespace

int obradiTabelu(const Tabela& t) {
    Output out;
    Input in(out);
    std::string_view linija;
    if (!in.next(linija)) {
        std::fputs("greška: na ulazu nema zaglavlja tabele\n", stderr);
        return 2;
    }
    // A table saved by a spreadsheet may begin with a byte order mark; it stays in the
    // copy of the header.
    const std::string_view zaglavlje = csv::bezOznake(linija);
    const char sep = csv::separator(zaglavlje);
    std::vector<std::string> polja;
    csv::podeli(zaglavlje, sep, polja);
    const std::size_t kolona = polja.size();
    const std::vector<std::size_t> mesta = mestaKolona(t.kolone, polja);
    if (mesta.size() != t.kolone.size()) return 2;
    out.text().append(linija);
    for (const std::string_view ime : t.dodate) out.text().append(1, sep).append(ime);
    out.text() += '\n';

    bool sviIspravni = true;
    std::vector<std::string> celije(t.kolone.size()), dodato(t.dodate.size());
    for (std::size_t broj = 1; in.next(linija); ++broj) {
        for (std::string& d : dodato) d.clear();
        try {
            celijeReda(linija, sep, kolona, mesta, polja, celije);
            sviIspravni &= t.red(broj, celije, dodato);
        } catch (const std::exception& e) {
            for (std::string& d : dodato) d.clear();
            dodato.front() = std::string("greška: ") + e.what();
            sviIspravni = false;
        }
        out.text().append(linija);
        for (const std::string& d : dodato) out.text().append(1, sep).append(csv::polje(d, sep));
        out.text() += '\n';
        out.spill();
    }
    if (!out.flush() || in.failed()) return 2;
    return sviIspravni ? 0 : 1;
}

}  // namespace cli
