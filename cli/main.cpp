// kontrolni-broj-cli: the check-digit rules of Kontrolni Broj for many numbers at
// once. "proveri" checks JMBGs, PIBs, account numbers and references as the
// verification window does; "izracunaj" composes references as the calculation
// window does, for one case or for a table of cases.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/ipskomanda.h"
#include "cli/izracunaj.h"
#include "cli/proveri.h"
#include "cli/text.h"
#include "engine/fields.h"
#include "engine/granice.h"

namespace {

constexpr int kUsage = 2;

const char* const kOpis =
    "kontrolni-broj-cli - provera kontrolnih brojeva i sastavljanje poziva na broj (model 97),\n"
    "po istim pravilima kao prozori programa Kontrolni Broj.\n";

const std::string kProveriTekst =
    "Komanda proveri daje za svaki broj jedan red: broj u punom obliku, tabulator, pa\n"
    "\"ispravan\" ili \"neispravan\"; za tekst koji nije broj te vrste: tekst kako je dat,\n"
    "tabulator, \"greška: \" i opis. Bez brojeva na komandnoj liniji čita po jedan broj u\n"
    "redu sa standardnog ulaza. Razmaci ili crtice između grupa cifara se preskaču.\n"
    "\n"
    "Oblici koje prima:\n"
    "\n"
    "  jmbg   0101990710008, 010199-0710008, 010199 071000 8\n"
    "  pib    100000024, RS100000024 (e-faktura), 100 000 024\n"
    "  racun  845-0000000404849-87, 845-404849-87 (kraći srednji deo), 845 404849 87\n"
    "  racun  845000000040484987 (" +
    cli::cifara(engine::kCifaraRacuna) +
    "), RS35 8450 0000 0040 4849 87 (IBAN)\n"
    "  kb     97-53-1163123426, 97 53 1163123426, 97531163123426 (sa modelom 97)\n"
    "  kb     53-1163123426, 531163123426 (bez modela)\n"
    "\n"
    "Pun oblik koji ispisuje: JMBG " +
    cli::cifara(engine::kCifaraJmbg) + ", PIB " + cli::cifara(engine::kCifaraPib) +
    ", račun 845-0000000404849-87,\n"
    "poziv na broj 97-53-1163123426. IBAN se prima samo sa ispravnim kontrolnim brojem\n"
    "IBAN-a (RS35 za svaki ispravan račun). Poziv na broj ima posle kontrolnog broja do\n" +
    cli::cifara(engine::kCifaraPoziva) +
    ". Kada same cifre počinju sa 97, to je model ako kontrolni broj tako važi (ili\n"
    "važi u oba čitanja); inače su 97 kontrolni broj, osim kada je 97 odvojeno (97-...).\n";

std::string broj(int n) { return std::to_string(n); }

// The judges, the municipalities and the widths come from the engine's tables.
const std::string kIzracunajTekst =
    "Komanda izracunaj ispisuje poziv na broj, npr. 97-92-116312314:\n"
    "\n"
    "  izracunaj sud --sudija 1-" +
    broj(engine::kBrojSudija) +
    " --predmet N --godina N\n"
    "\n"
    "  izracunaj odeljenje --opstina " +
    cli::sifreOpstina("|") +
    " --predmet N --godina N\n"
    "\n"
    "  izracunaj slobodan CIFRE\n"
    "\n"
    "Predmet ima do " +
    cli::cifara(engine::kSirinaPredmeta) + ", godina do " + broj(engine::kSirinaGodine) +
    ", slobodan broj do " + cli::cifara(engine::kCifaraPoziva) +
    ". Uz --csv, umesto\n"
    "opcija, čita tabelu sa standardnog ulaza (zaglavlje sa nazivima kolona sudija,\n"
    "predmet, godina; opstina, predmet, godina; ili broj, polja odvojena zarezom ili\n"
    "tačkom-zarezom) i ispisuje je sa dodatom kolonom poziv_na_broj.\n";

const std::string kPrimeri =
    "\n"
    "Primeri:\n"
    "  kontrolni-broj-cli proveri jmbg 0101990710008 1234567890123\n"
    "\n"
    "  kontrolni-broj-cli proveri racun < racuni.txt\n"
    "\n"
    "  kontrolni-broj-cli izracunaj sud --sudija 3 --predmet 123 --godina 14\n"
    "\n"
    "  kontrolni-broj-cli izracunaj odeljenje --csv < predmeti.csv\n"
    "\n"
    "  kontrolni-broj-cli ips --racun 840-743324843-18 --primalac 'BUDŽET REPUBLIKE SRBIJE'\n"
    "      --iznos 5000 --svrha 'UPLATA PO PREKRŠAJNOM NALOGU' --poziv 97-92-116312314\n"
    "      --png nalog.png\n";

const std::string kStatus =
    "\n"
    "Izlazni status: 0 kada je sve ispravno, 1 kada je neki broj neispravan ili\n"
    "pogrešan, 2 za pogrešnu upotrebu komande.";

int usage(const std::string& poruka) {
    std::fprintf(stderr, "greška: %s\nZa pomoć: kontrolni-broj-cli --help\n", poruka.c_str());
    return kUsage;
}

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

// The closing text of a command's help and of its subcommands', with the help flag
// in the group of the other options.
void podnozje(CLI::App& komanda, const std::string& tekst) {
    komanda.footer(tekst);
    komanda.get_help_ptr()->group("Opcije");
    for (CLI::App* sub : komanda.get_subcommands({})) podnozje(*sub, tekst);
}

struct Proveri {
    CLI::App* app;
    cli::Vrsta vrsta;
    std::vector<std::string> brojevi;
};

struct Izracunaj {
    CLI::App* app;
    cli::Nacin nacin;
    bool csv = false;
    std::vector<std::string> vrednosti;  // by kolone()
    std::vector<CLI::Option*> opcije;
};

// A subcommand: its name, what it selects and its line in the help.
template <class Izbor>
struct Podkomanda {
    const char* ime;
    Izbor izbor;
    const char* opis;
};

void dodajProveri(CLI::App& proveri, std::vector<Proveri>& vrste) {
    const std::string jmbg = "JMBG, " + cli::cifara(engine::kCifaraJmbg);
    const std::string pib = "PIB, " + cli::cifara(engine::kCifaraPib);
    const std::string racun =
        "žiro račun, 000-0000000000000-00, " + cli::cifara(engine::kCifaraRacuna) + " ili IBAN";
    const Podkomanda<cli::Vrsta> kVrste[] = {
        {"jmbg", cli::Vrsta::Jmbg, jmbg.c_str()},
        {"pib", cli::Vrsta::Pib, pib.c_str()},
        {"racun", cli::Vrsta::Racun, racun.c_str()},
        {"kb", cli::Vrsta::Kb, "poziv na broj po modelu 97, sa modelom ili bez njega"},
    };
    vrste.reserve(std::size(kVrste));
    for (const auto& v : kVrste) {
        vrste.push_back({proveri.add_subcommand(v.ime, v.opis), v.izbor, {}});
        vrste.back().app->group("Vrste brojeva");
        vrste.back()
            .app->add_option("BROJ", vrste.back().brojevi, "brojevi za proveru")
            ->type_name("");
    }
}

void dodajIzracunaj(CLI::App& izracunaj, std::vector<Izracunaj>& nacini) {
    const std::string odeljenje =
        "poziv za odeljenje: opština " + cli::sifreOpstina(" ili ") + ", predmet i godina";
    const std::string slobodan = "poziv za bilo koji broj do " + cli::cifara(engine::kCifaraPoziva);
    const Podkomanda<cli::Nacin> kNacini[] = {
        {"sud", cli::Nacin::Sud, "poziv za sud: sudija, broj predmeta i godina"},
        {"odeljenje", cli::Nacin::Odeljenje, odeljenje.c_str()},
        {"slobodan", cli::Nacin::Slobodan, slobodan.c_str()},
    };
    const struct {
        const char* ime;
        std::string opis;
    } kOpisi[] = {
        {"sudija", "sudija, od 1 do " + broj(engine::kBrojSudija)},
        {"opstina", "šifra opštine: " + cli::sifreOpstina(" ili ", true)},
        {"predmet", "broj predmeta, do " + cli::cifara(engine::kSirinaPredmeta)},
        {"godina", "godina, do " + cli::cifara(engine::kSirinaGodine)},
    };
    nacini.reserve(std::size(kNacini));
    for (const auto& n : kNacini) {
        nacini.push_back({izracunaj.add_subcommand(n.ime, n.opis), n.izbor, false, {}, {}});
        Izracunaj& z = nacini.back();
        z.app->group("Načini");
        z.app->add_flag("--csv", z.csv, "tabela slučajeva sa standardnog ulaza");
        const auto& imena = cli::kolone(n.izbor);
        z.vrednosti.resize(imena.size());
        for (std::size_t i = 0; i < imena.size(); ++i) {
            const std::string ime(imena[i]);
            if (n.izbor == cli::Nacin::Slobodan) {
                z.opcije.push_back(z.app
                                       ->add_option("CIFRE", z.vrednosti[i],
                                                    "cifre, do " + broj(engine::kCifaraPoziva))
                                       ->type_name(""));
                continue;
            }
            std::string opis;
            for (const auto& o : kOpisi)
                if (ime == o.ime) opis = o.opis;
            z.opcije.push_back(z.app->add_option("--" + ime, z.vrednosti[i], opis)->type_name("N"));
        }
    }
}

int izracunajIz(const Izracunaj& z) {
    if (z.csv) {
        for (const CLI::Option* o : z.opcije)
            if (o->count() > 0)
                return usage("uz --csv podaci se čitaju sa ulaza, bez " + o->get_name());
        return cli::izracunajTabelu(z.nacin);
    }
    std::vector<std::string_view> vrednosti;
    for (std::size_t i = 0; i < z.opcije.size(); ++i) {
        if (z.opcije[i]->count() == 0) return usage("nedostaje " + z.opcije[i]->get_name());
        vrednosti.emplace_back(z.vrednosti[i]);
    }
    return cli::izracunajJedan(z.nacin, vrednosti);
}

// A parse error of CLI11, said in Serbian.
int parseError(const CLI::ParseError& e) {
    const std::string what = e.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
        return usage("opciji " + what.substr(0, what.find(':')) +
                     " nedostaje vrednost ili ih ima previše");
    return usage("neispravna komandna linija");
}

int run(int argc, char** argv) {
    CLI::App app(kOpis, "kontrolni-broj-cli");
    naSrpskom(app);
    app.set_version_flag("--version", std::string("kontrolni-broj-cli ") + KB_VERSION,
                         "prikaži verziju i izađi");
    app.footer(kProveriTekst + "\n" + kIzracunajTekst + "\n" + cli::kIpsTekst + kPrimeri + kStatus);
    app.allow_extras();

    CLI::App* proveri =
        app.add_subcommand("proveri", "proverava JMBG, PIB, račun ili poziv na broj");
    CLI::App* izracunaj = app.add_subcommand("izracunaj", "sastavlja poziv na broj po modelu 97");
    proveri->group("Komande");
    izracunaj->group("Komande");
    std::vector<Proveri> vrste;
    std::vector<Izracunaj> nacini;
    dodajProveri(*proveri, vrste);
    dodajIzracunaj(*izracunaj, nacini);
    podnozje(*proveri, kProveriTekst + kStatus);
    podnozje(*izracunaj, kIzracunajTekst + kStatus);
    const cli::IpsKomanda ips(app, *proveri);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;

    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        return 0;
    } catch (const CLI::ParseError& e) {
        return parseError(e);
    }

    if (const auto rest = app.remaining(true); !rest.empty())
        return usage("neočekivan argument: " + rest.front());
    for (const Proveri& p : vrste)
        if (p.app->parsed()) return cli::proveriSve(p.vrsta, p.brojevi);
    for (const Izracunaj& z : nacini)
        if (z.app->parsed()) return izracunajIz(z);
    if (const auto status = ips.pokreni()) return *status;
    if (proveri->parsed()) return usage("navedite vrstu broja: jmbg, pib, racun, kb ili ips");
    if (izracunaj->parsed()) return usage("navedite način: sud, odeljenje ili slobodan");
    return usage("navedite komandu: proveri, izracunaj ili ips");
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
        std::fprintf(stderr, "greška: %s\n", e.what());
        return kUsage;
    }
}
