// The command line of "izracunaj" (CLI11).
#include <CLI/CLI.hpp>

#include "cli/izracunaj.h"
#include "cli/tabela.h"
#include "engine/fields.h"
#include "engine/granice.h"

namespace cli {

namespace {

// The decimal digits of `n`, for putting the engine's limits into the help texts.
std::string broj(int n) { return std::to_string(n); }

}  // namespace

// The judges, the municipalities and the widths come from the engine's tables.
const std::string kIzracunajTekst =
    "Komanda izracunaj ispisuje poziv na broj, npr. 97-92-116312314:\n"
    "\n"
    "  izracunaj sud --sudija 1-" +
    broj(engine::kBrojSudija) +
    " --predmet N --godina N\n"
    "\n"
    "  izracunaj odeljenje --opstina " +
    sifreOpstina("|") +
    " --predmet N --godina N\n"
    "\n"
    "  izracunaj slobodan CIFRE\n"
    "\n"
    "Predmet ima do " +
    cifara(engine::kSirinaPredmeta) + ", godina do " + broj(engine::kSirinaGodine) +
    ", slobodan broj do " + cifara(engine::kCifaraPoziva) +
    ". Uz --csv, umesto\n"
    "opcija, čita tabelu sa standardnog ulaza (zaglavlje sa nazivima kolona sudija,\n"
    "predmet, godina; opstina, predmet, godina; ili broj) i ispisuje je sa dodatom\n"
    "kolonom poziv_na_broj.\n";

// Registers "izracunaj", then one subcommand for each way, each with --csv, --kodiranje and one
// option for each name in kolone(); slobodan takes the positional CIFRE instead of a named option.
IzracunajKomanda::IzracunajKomanda(CLI::App& app) {
    izracunaj_ = app.add_subcommand("izracunaj", "sastavlja poziv na broj po modelu 97");
    izracunaj_->group("Komande");
    // Kept in locals so that the c_str() pointers held by kNacini stay valid while the loop uses
    // them.
    const std::string odeljenje =
        "poziv za odeljenje: opština " + sifreOpstina(" ili ") + ", predmet i godina";
    const std::string slobodan = "poziv za bilo koji broj do " + cifara(engine::kCifaraPoziva);
    const Podkomanda<Nacin> kNacini[] = {
        {"sud", Nacin::Sud, "poziv za sud: sudija, broj predmeta i godina"},
        {"odeljenje", Nacin::Odeljenje, odeljenje.c_str()},
        {"slobodan", Nacin::Slobodan, slobodan.c_str()},
    };
    // The help line of each named option, found by name in the loop; a name not listed here gets
    // an empty line.
    const struct {
        const char* ime;
        std::string opis;
    } kOpisi[] = {
        {"sudija", "sudija, od 1 do " + broj(engine::kBrojSudija)},
        {"opstina", "šifra opštine: " + sifreOpstina(" ili ", true)},
        {"predmet", "broj predmeta, do " + cifara(engine::kSirinaPredmeta)},
        {"godina", "godina, do " + cifara(engine::kSirinaGodine)},
    };
    // CLI11 writes into z.opcije through references, so nacini_ must not reallocate once those are
    // bound; reserving all three places keeps each element where it was.
    nacini_.reserve(std::size(kNacini));  // the options are bound to their places
    for (const auto& n : kNacini) {
        nacini_.push_back(
            {izracunaj_->add_subcommand(n.ime, n.opis), {n.izbor, false, {}, {}}, {}});
        PoNacinu& z = nacini_.back();
        z.app->group("Načini");
        z.app->add_flag("--csv", z.opcije.csv, "tabela slučajeva sa standardnog ulaza");
        opcijaKodiranja(*z.app, z.opcije.kodiranje);
        const auto& imena = kolone(n.izbor);
        // Sized before any option binds to vrednosti[i], and never resized afterwards.
        z.opcije.vrednosti.resize(imena.size());
        for (std::size_t i = 0; i < imena.size(); ++i) {
            const std::string ime(imena[i]);
            if (n.izbor == Nacin::Slobodan) {
                z.podaci.push_back(z.app
                                       ->add_option("CIFRE", z.opcije.vrednosti[i],
                                                    "cifre, do " + broj(engine::kCifaraPoziva))
                                       ->type_name(""));
                continue;
            }
            std::string opis;
            for (const auto& o : kOpisi)
                if (ime == o.ime) opis = o.opis;
            z.podaci.push_back(
                z.app->add_option("--" + ime, z.opcije.vrednosti[i], opis)->type_name("N"));
        }
    }
    // Every way shares the same footer.
    podnozje(*izracunaj_, kIzracunajTekst + kTabelaTekst + kIzlazniStatus);
}

// Runs the first way that was parsed. Each data option must be absent with --csv and present
// without it: "izracunaj sud --csv --sudija 1" stops with exit status 2.
std::optional<int> IzracunajKomanda::pokreni() const {
    for (const PoNacinu& z : nacini_) {
        if (!z.app->parsed()) continue;
        if (const std::string g = greskaKodiranja(z.opcije.kodiranje, z.opcije.csv); !g.empty())
            return pogresnaUpotreba(g);
        for (const CLI::Option* o : z.podaci) {
            if (z.opcije.csv && o->count() > 0)
                return pogresnaUpotreba("uz --csv podaci se čitaju sa ulaza, bez " + o->get_name());
            if (!z.opcije.csv && o->count() == 0)
                return pogresnaUpotreba("nedostaje " + o->get_name());
        }
        return pokreniIzracunaj(z.opcije);
    }
    // No way was given, so the caller may ask nepotpuna().
    return std::nullopt;
}

std::optional<std::string> IzracunajKomanda::nepotpuna() const {
    // Only "izracunaj" was given, without a way.
    if (izracunaj_->parsed()) return "navedite način: sud, odeljenje ili slobodan";
    return std::nullopt;
}

}  // namespace cli
