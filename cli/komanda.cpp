#include "cli/komanda.h"

#include <CLI/CLI.hpp>

#include <string>

#include "cli/konzola.h"

namespace cli {

const char* const kIzlazniStatus =
    "\n"
    "Izlazni status: 0 kada je sve ispravno, 1 kada je neki broj neispravan ili\n"
    "pogrešan, 2 za pogrešnu upotrebu komande.";

int pogresnaUpotreba(const std::string& poruka, std::string_view pomoc) {
    konzola::greska(poruka + "\nZa pomoć: " + std::string(pomoc));
    return kUpotreba;
}

void podnozje(CLI::App& komanda, const std::string& tekst) {
    komanda.footer(tekst);
    komanda.get_help_ptr()->group("Opcije");
    for (CLI::App* sub : komanda.get_subcommands({})) podnozje(*sub, tekst);
}

}  // namespace cli
