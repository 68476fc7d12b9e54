/*
 * Helpers shared by the commands: the footer on exit statuses, the message for a wrong use, the
 * option --kodiranje with its check, and a help footer laid over a whole tree of subcommands.
 */
#include "cli/komanda.h"

#include <CLI/CLI.hpp>

#include <string>

#include "cli/konzola.h"

#include "engine/kodiranje.h"

namespace cli {

const char* const kIzlazniStatus =
    "\n"
    "Izlazni status: 0 kada je sve ispravno, 1 kada je neki broj neispravan ili\n"
    "pogrešan, 2 za pogrešnu upotrebu komande.";

// The message goes out through konzola::greska, so it starts with "greška: ".
int pogresnaUpotreba(const std::string& poruka, std::string_view pomoc) {
    konzola::greska(poruka + "\nZa pomoć: " + std::string(pomoc));
    return kUpotreba;
}

CLI::Option* opcijaKodiranja(CLI::App& komanda, std::string& ime) {
    return komanda
        .add_option("--kodiranje", ime,
                    "uz --csv: kodiranje tabele (utf-8, windows-1250, windows-1251)")
        ->type_name("K");
}

// An empty name means the option was not given, which is fine even without --csv; otherwise --csv
// is required first, then a name that engine::kodiranje::izImena knows.
std::string greskaKodiranja(const std::string& ime, bool csv) {
    if (ime.empty()) return {};
    if (!csv) return "--kodiranje ide samo uz --csv";
    if (!engine::kodiranje::izImena(ime))
        return "--kodiranje: mora biti utf-8, windows-1250 ili windows-1251";
    return {};
}

// Recurses, so every subcommand at any depth gets the same footer and the same group for its help
// flag.
void podnozje(CLI::App& komanda, const std::string& tekst) {
    komanda.footer(tekst);
    komanda.get_help_ptr()->group("Opcije");
    for (CLI::App* sub : komanda.get_subcommands({})) podnozje(*sub, tekst);
}

}  // namespace cli
