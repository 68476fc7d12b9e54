#include "cli/komanda.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace cli {

const char* const kIzlazniStatus =
    "\n"
    "Izlazni status: 0 kada je sve ispravno, 1 kada je neki broj neispravan ili\n"
    "pogrešan, 2 za pogrešnu upotrebu komande.";

int pogresnaUpotreba(const std::string& poruka, std::string_view pomoc) {
    std::fprintf(stderr, "greška: %s\nZa pomoć: %.*s\n", poruka.c_str(),
                 static_cast<int>(pomoc.size()), pomoc.data());
    return kUpotreba;
}

void podnozje(CLI::App& komanda, const std::string& tekst) {
    komanda.footer(tekst);
    komanda.get_help_ptr()->group("Opcije");
    for (CLI::App* sub : komanda.get_subcommands({})) podnozje(*sub, tekst);
}

}  // namespace cli
