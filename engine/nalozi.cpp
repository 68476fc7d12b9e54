/*
 * Turns one row of a slip table into a slip and words a slip's error for a table. procitajRed
 * first settles the row's Latin flag and then fills each field of the slip from its cell. An empty
 * cell takes the same field of the default slip. opis prefixes a checked slip's error with the
 * column its field comes from.
 */
#include "engine/nalozi.h"

#include <algorithm>

#include "engine/csv.h"

namespace engine::ips::nalozi {

namespace {

// A cell's text, or the default's where the cell is empty.
const std::string& ili(const std::string& celija, const std::string& podrazumevano) {
    // Returns a reference to one of the two arguments. The caller copies it at once, so nothing
    // outlives them.
    return celija.empty() ? podrazumevano : celija;
}

// A cell's lines, or the default's where the cell is empty.
void redovi(const std::string& celija, const std::vector<std::string>& podrazumevano,
            std::vector<std::string>& out) {
    out.clear();
    if (celija.empty())
        out = podrazumevano;
    else
        csv::redovi(celija, out);
}

}  // namespace

std::optional<bool> daIliNe(std::string rec) {
    // Only ASCII capitals are lowered, by setting bit 0x20, so "DA" and "Ne" match; other bytes
    // stay as they are.
    for (char& c : rec)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    if (rec == "da" || rec == "1") return true;
    if (rec == "ne" || rec == "0") return false;
    return std::nullopt;
}

std::vector<tabela::Kolona> kolone() { return {kKolone.begin(), kKolone.end()}; }

std::optional<std::string> procitajRed(const std::vector<std::string>& c, const Nalog& p,
                                       bool latinica, RedNaloga& red) {
    // The caller's flag stands unless a non-empty cell overrides it. A bad word returns before any
    // field of the slip is written.
    red.latinica = latinica;
    if (!c[Latinica].empty()) {
        const std::optional<bool> da = daIliNe(c[Latinica]);
        if (!da) return std::string("latinica: mora biti da ili ne (ili prazno)");
        red.latinica = *da;
    }
    Nalog& n = red.nalog;
    // Cells are indexed by Celija up to Latinica, so the row must hold at least nine cells.
    n.racun = ili(c[Racun], p.racun);
    redovi(c[Primalac], p.primalac, n.primalac);
    n.iznos = ili(c[Iznos], p.iznos);
    n.poziv = ili(c[Poziv], p.poziv);
    redovi(c[Platilac], p.platilac, n.platilac);
    n.racunPlatioca = ili(c[RacunPlatioca], p.racunPlatioca);
    n.sifra = ili(c[Sifra], p.sifra);
    n.svrha = ili(c[Svrha], p.svrha);
    return std::nullopt;
}

std::string opis(const Greska& g) {
    const Polje* p = polje(g.polje);
    // Falls back to the bare reason when no field is named, the field is unknown, or it has no
    // key.
    if (g.polje.empty() || !p || p->kljuc.empty()) return g.razlog;
    // The command's options join words by "-", the columns by "_".
    std::string ime(p->kljuc);
    // E.g. key "racun-platioca" gives "racun_platioca: <reason>".
    std::replace(ime.begin(), ime.end(), '-', '_');
    return ime + ": " + g.razlog;
}

}  // namespace engine::ips::nalozi
