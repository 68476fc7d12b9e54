#include "cli/proveri.h"

#include <cstdio>

#include "cli/io.h"
#include "cli/text.h"
#include "engine/oblici.h"

namespace cli {

namespace {

engine::oblici::Broj procitaj(Vrsta vrsta, std::string_view broj) {
    switch (vrsta) {
    case Vrsta::Jmbg:
        return engine::oblici::jmbg(broj);
    case Vrsta::Pib:
        return engine::oblici::pib(broj);
    case Vrsta::Racun:
        return engine::oblici::racun(broj);
    case Vrsta::Kb:
        break;
    }
    return engine::oblici::poziv(broj);
}

// Where a number came from, for the error texts: "red 3", "argument 2".
struct Mesto {
    const char* vrsta;
    std::size_t broj;
};

// Appends the answer for text that is no number: as given, and where it came from and
// why. False.
bool greska(std::string_view broj, Mesto m, std::string_view razlog, std::string& out) {
    out += shown(broj);
    out.append("\tgreška: ").append(m.vrsta).append(" ");
    out.append(std::to_string(m.broj)).append(", ").append(razlog).append("\n");
    return false;
}

// Appends the answer for one number, read by the engine's reader of its kind. True
// for "ispravan".
bool proveri(Vrsta vrsta, std::string_view broj, Mesto m, std::string& out) {
    const engine::oblici::Broj b = procitaj(vrsta, broj);
    if (!b) return greska(broj, m, b.greska, out);
    out.append(b.oblik());
    out.append(b.ispravan ? std::string_view("\tispravan\n") : std::string_view("\tneispravan\n"));
    return b.ispravan;
}

int proveriSve(Vrsta vrsta, const std::vector<std::string>& brojevi) {
    Output out;
    bool sviIspravni = true;
    if (!brojevi.empty()) {
        for (std::size_t i = 0; i < brojevi.size(); ++i) {
            sviIspravni &= proveri(vrsta, brojevi[i], {"argument", i + 1}, out.text());
            out.spill();
        }
    } else if (!checkLines(out, [&](std::string_view line, std::size_t n) {
                   // An empty line keeps its place in the answers.
                   sviIspravni &= line.empty() ? greska(line, {"red", n}, "prazan red", out.text())
                                               : proveri(vrsta, line, {"red", n}, out.text());
                   out.spill();
               })) {
        return 2;
    }
    return checkedStatus(out, sviIspravni);
}

}  // namespace

int pokreniProveri(const ProveriOpcije& o) { return proveriSve(o.vrsta, o.brojevi); }

}  // namespace cli
