// kontrolni-broj-cli: the check-digit rules of Kontrolni Broj for many numbers at
// once. "proveri" checks JMBGs, PIBs, account numbers and references as the
// verification window does; "izracunaj" composes references as the calculation
// window does, for one case or for a table of cases; "ips" makes the NBS IPS QR code
// of a fine's slip. Each command is a unit of its own (cli/komanda.h); this file
// only puts them together under the program's help.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "cli/ips.h"
#include "cli/izracunaj.h"
#include "cli/komanda.h"
#include "cli/konzola.h"
#include "cli/proveri.h"
#include "cli/slika.h"
#include "cli/tabela.h"
#include "cli/text.h"

namespace {

const char* const kOpis =
    "kontrolni-broj-cli - provera kontrolnih brojeva i sastavljanje poziva na broj (model 97),\n"
    "po istim pravilima kao prozori programa Kontrolni Broj.\n";

// Examples as they paste into the shell the command is run from: on Windows cmd's
// quotes and "^" at the end of a continued line, elsewhere a POSIX shell's.
#ifdef _WIN32
const std::string kNavodnik = "\"", kNastavak = " ^\n";
#else
const std::string kNavodnik = "'", kNastavak = " \\\n";
#endif
const std::string kPrimeri =
    "\n"
    "Primeri:\n"
    "  kontrolni-broj-cli proveri jmbg 0101990710008 1234567890123\n"
    "\n"
    "  kontrolni-broj-cli proveri racun < racuni.txt\n"
    "\n"
    "  kontrolni-broj-cli izracunaj sud --sudija 3 --predmet 123 --godina 14\n"
    "\n"
    "  kontrolni-broj-cli izracunaj odeljenje --csv < predmeti.csv > pozivi.csv\n"
    "\n"
    "  kontrolni-broj-cli ips --racun 840-743324843-18" +
    kNastavak + "      --primalac " + kNavodnik + "BUDŽET REPUBLIKE SRBIJE" + kNavodnik +
    " --iznos 5000" + kNastavak + "      --svrha " + kNavodnik + "UPLATA PO PREKRŠAJNOM NALOGU" +
    kNavodnik + " --poziv 97-92-116312314" + kNastavak +
    "      --png nalog.png\n"
    "\n"
    "  kontrolni-broj-cli proveri slika nalog.png skenirano/\n";

// CLI11 in Serbian: its labels, and our own group names and help flag.
void naSrpskom(CLI::App& app) {
    auto f = app.get_formatter();
    f->label("Usage", "Upotreba");
    f->label("OPTIONS", "OPCIJE");
    f->label("SUBCOMMAND", "KOMANDA");
    f->label("SUBCOMMANDS", "KOMANDE");
    f->label("Positionals", "Argumenti");
    f->label("REQUIRED", "OBAVEZNO");
    f->column_width(34);
    app.option_defaults()->group("Opcije");
    app.set_help_flag("-h,--help", "prikaži ovu pomoć i izađi");
}

// A parse error of CLI11, said in Serbian.
int parseError(const CLI::ParseError& e) {
    const std::string what = e.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
        return cli::pogresnaUpotreba("opciji " + what.substr(0, what.find(':')) +
                                     " nedostaje vrednost ili ih ima previše");
    return cli::pogresnaUpotreba("neispravna komandna linija");
}

int run(int argc, char** argv) {
    CLI::App app(kOpis, "kontrolni-broj-cli");
    naSrpskom(app);
    app.set_version_flag("--version", std::string("kontrolni-broj-cli ") + KB_VERSION,
                         "prikaži verziju i izađi");
    app.footer(cli::kProveriTekst + "\n" + cli::kIzracunajTekst + "\n" + cli::kIpsTekst + "\n" +
               cli::kSlikaTekst + cli::kTabelaTekst + kPrimeri + cli::kIzlazniStatus);
    app.allow_extras();

    // The commands, in the order of the help.
    const cli::ProveriKomanda proveri(app);
    const cli::IzracunajKomanda izracunaj(app);
    const cli::IpsKomanda ips(app, proveri.app());
    const cli::SlikaKomanda slika(proveri.app());

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        cli::konzola::pisi(stdout, app.help());
        return 0;

    } catch (const CLI::CallForVersion& e) {
        cli::konzola::pisi(stdout, std::string(e.what()) + "\n");
        return 0;
    } catch (const CLI::ParseError& e) {
        return parseError(e);
    }

    if (const auto rest = app.remaining(true); !rest.empty())
        return cli::pogresnaUpotreba("neočekivan argument: " + rest.front());
    const std::initializer_list<const cli::Komanda*> komande{&proveri, &izracunaj, &ips, &slika};
    for (const cli::Komanda* komanda : komande)
        if (const auto status = komanda->pokreni()) return *status;
    for (const cli::Komanda* komanda : komande)
        if (const auto sta = komanda->nepotpuna()) return cli::pogresnaUpotreba(*sta);
    return cli::pogresnaUpotreba("navedite komandu: proveri, izracunaj ili ips");
}

}  // namespace

int main(int argc, char** argv) {
    try {
#ifdef _WIN32
        // Windows hands main its arguments in the ANSI code page, which has no room for
        // Cyrillic and garbles a payee's "Ž": they are read again as UTF-16 and passed
        // on in UTF-8, as on the other systems.
        std::vector<std::string> utf8 = cli::argumentiUtf8();
        std::vector<char*> args;
        for (std::string& a : utf8) args.push_back(a.data());
        if (!args.empty()) return run(static_cast<int>(args.size()), args.data());
#endif
        return run(argc, argv);
    } catch (const std::exception& e) {
        cli::konzola::greska(e.what());
        return cli::kUpotreba;
    }
}
