// The command line of "proveri" (CLI11).
#include <CLI/CLI.hpp>

#include "cli/izracunaj.h"
#include "cli/proveri.h"
#include "engine/granice.h"

namespace cli {

// The digit counts in the help come from the engine's limits through cifara, so the text follows
// the engine's constants.
const std::string kProveriTekst =
    "Komanda proveri daje za svaki broj jedan red: broj u punom obliku, tabulator, pa\n"
    "\"ispravan\" ili \"neispravan\"; za tekst koji nije broj te vrste: tekst kako je dat,\n"
    "tabulator, \"greška: \" i opis. Bez brojeva na komandnoj liniji čita po jedan broj u\n"
    "redu sa standardnog ulaza; prazan red dobija svoj red (\"greška: red N, prazan\n"
    "red\"). Razmaci ili crtice između grupa cifara se preskaču, kao i razmaci i\n"
    "tabulatori na početku i kraju; tvrdi razmaci (U+00A0, U+2007, U+202F) važe kao\n"
    "razmaci, a RS IBAN-a i PIB-a može biti i malim slovima.\n"
    "\n"
    "Oblici koje prima:\n"
    "\n"
    "  jmbg   0101990710008, 010199-0710008, 010199 071000 8\n"
    "  pib    100000024, RS100000024 (e-faktura), 100 000 024\n"
    "  racun  845-0000000404849-87, 845-404849-87 (kraći srednji deo), 845 404849 87\n"
    "  racun  845000000040484987 (" +
    cifara(engine::kCifaraRacuna) +
    "), RS35 8450 0000 0040 4849 87 (IBAN)\n"
    "  kb     97-53-1163123426, 97 53 1163123426, 97531163123426 (sa modelom 97)\n"
    "  kb     53-1163123426, 531163123426 (bez modela)\n"
    "\n"
    "Pun oblik koji ispisuje: JMBG " +
    cifara(engine::kCifaraJmbg) + ", PIB " + cifara(engine::kCifaraPib) +
    ", račun 845-0000000404849-87,\n"
    "poziv na broj 97-53-1163123426. IBAN se prima samo sa ispravnim kontrolnim brojem\n"
    "IBAN-a (RS35 za svaki ispravan račun). Poziv na broj ima posle kontrolnog broja do\n" +
    cifara(engine::kCifaraPoziva) +
    ". Kada same cifre počinju sa 97, to je model ako kontrolni broj tako važi (ili\n"
    "važi u oba čitanja); inače su 97 kontrolni broj, osim kada je 97 odvojeno (97-...).\n";

// Each kind of number becomes its own subcommand of "proveri", with a positional BROJ bound to
// that kind's ProveriOpcije.
ProveriKomanda::ProveriKomanda(CLI::App& app) {
    proveri_ = app.add_subcommand("proveri", "proverava JMBG, PIB, račun ili poziv na broj");
    proveri_->group("Komande");
    // kVrste holds c_str() pointers into these local strings. They are used only inside this
    // constructor, while the strings are alive.
    const std::string jmbg = "JMBG, " + cifara(engine::kCifaraJmbg);
    const std::string pib = "PIB, " + cifara(engine::kCifaraPib);
    const std::string racun =
        "žiro račun, 000-0000000000000-00, " + cifara(engine::kCifaraRacuna) + " ili IBAN";
    const Podkomanda<Vrsta> kVrste[] = {
        {"jmbg", Vrsta::Jmbg, jmbg.c_str()},
        {"pib", Vrsta::Pib, pib.c_str()},
        {"racun", Vrsta::Racun, racun.c_str()},
        {"kb", Vrsta::Kb, "poziv na broj po modelu 97, sa modelom ili bez njega"},
    };
    // add_option keeps a reference to vrste_.back().opcije.brojevi. A push_back that reallocated
    // would move earlier elements and leave CLI11 writing into freed memory, so the exact count is
    // reserved first.
    vrste_.reserve(std::size(kVrste));  // the options are bound to their places
    for (const auto& v : kVrste) {
        // Sets the kind from the table and starts with no numbers. Empty brojevi means standard
        // input is read.
        vrste_.push_back({proveri_->add_subcommand(v.ime, v.opis), {v.izbor, {}}});
        vrste_.back().app->group("Vrste brojeva");
        vrste_.back()
            .app->add_option("BROJ", vrste_.back().opcije.brojevi, "brojevi za proveru")
            ->type_name("");
    }
    // The footer of "proveri" repeats its help text and adds the exit statuses.
    podnozje(*proveri_, kProveriTekst + kIzlazniStatus);
}

// Returns the status of the first kind in vrste_ that was parsed. It returns nullopt when none
// was, so main goes on to the next command. The kinds "ips" and "slika" are not in vrste_: their
// own commands run them.
std::optional<int> ProveriKomanda::pokreni() const {
    for (const PoVrsti& v : vrste_)
        if (v.app->parsed()) return pokreniProveri(v.opcije);
    return std::nullopt;
}

std::optional<std::string> ProveriKomanda::nepotpuna() const {
    // main calls this only after every command's pokreni returned nullopt. So here "proveri" was
    // given without any kind, and the message also lists the kinds other commands add.
    if (proveri_->parsed()) return "navedite vrstu broja: jmbg, pib, racun, kb, ips ili slika";
    return std::nullopt;
}

}  // namespace cli
