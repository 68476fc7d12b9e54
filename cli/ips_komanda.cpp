// The command line of "ips" (CLI11).
#include <CLI/CLI.hpp>

#include "cli/ips.h"
#include "cli/tabela.h"
#include "engine/granice.h"

namespace cli {

namespace {

// Turns the limits from engine/granice.h into text, so the help and the option descriptions state
// the same numbers the engine uses.
std::string broj(std::size_t n) { return std::to_string(n); }

const std::string kSifra(engine::ips::kSifraKazne);
// Used in the --piksela description; it names the same bounds that CLI::Range checks for that
// option below.
const std::string kPiksela = "od " + broj(engine::kPikselaNajmanje) + " do " +
                             broj(engine::kPikselaNajvise) + " (podrazumevano " +
                             broj(engine::kPikselaPodrazumevano) + ")";

// The help writes the lines of a name in words.
static_assert(engine::kRedovaNaziva == 3, "\"tri\" in the help");

}  // namespace

// Shared footer of "ips" and "proveri ips"; for "ips" it is followed by kTabelaTekst. Every limit
// is spliced in from an engine constant, except the count of a name's lines, which is written as
// the word "tri" and is held to the constant by the static_assert above.
const std::string kIpsTekst =
    "Komanda ips ispisuje sadržaj NBS IPS QR koda naloga za uplatu (jedan red) i, po\n"
    "želji, upisuje QR kod kao PNG (--png) ili SVG (--svg) sliku:\n"
    "\n"
    "  ips --racun R --primalac N --iznos I [--platilac P] [--racun-platioca O]\n"
    "      [--sifra SF] [--svrha S] [--poziv RO] [--png FAJL] [--svg FAJL] [--piksela N]\n"
    "\n"
    "Račun primaoca (i platioca) se piše u bilo kom obliku koji prima proveri racun:\n"
    "000-0000000000000-00 (srednji deo može biti kraći), sa razmacima umesto crtica,\n"
    "kao 18 cifara ili kao IBAN RS35...; poziv na broj po modelu 97 u bilo kom obliku\n"
    "koji prima proveri kb: 97-92-116312314, 9792116312314, 92-116312314 (bez\n"
    "modela). U sadržaj koda račun ide kao 18 cifara, a poziv na broj kao 97, kontrolni\n"
    "broj i broj, bez crtica. Iznos se piše ciframa, po želji sa decimalnim zarezom ili\n"
    "tačkom i jednom ili dve decimale, bez razdvajanja hiljada. --primalac i --platilac\n"
    "se mogu navesti do tri puta, po jedan red. Šifra plaćanja je podrazumevano " +
    kSifra +
    " (javni\n"
    "prihodi, bezgotovinski). Svrha ima do " +
    broj(engine::kZnakovaSvrhe) + " znakova u jednom redu, naziv do " +
    broj(engine::kZnakovaNaziva) +
    " u\n"
    "najviše tri reda. --racun-platioca je račun platioca, ako se zna. QR kod ima 4\n"
    "modula belog ruba; --piksela je broj piksela po modulu PNG slike, od " +
    broj(engine::kPikselaNajmanje) + " do " + broj(engine::kPikselaNajvise) +
    "\n"
    "(podrazumevano " +
    broj(engine::kPikselaPodrazumevano) +
    "). Nalog sa pogrešnim delom se odbija, ništa se ne skraćuje. Račun\n"
    "i naziv primaoca proverite prema važećem spisku računa za uplatu javnih prihoda:\n"
    "program ne zna nijedan račun.\n"
    "\n"
    "Naziv i svrha se upisuju kako su dati, i ćirilicom. Prema nekim izveštajima NBS-ov\n"
    "validator ili pojedine aplikacije ćirilicu u kodu ne prihvataju: kada kod mora\n"
    "da prođe takvu proveru, --latinica upisuje naziv primaoca, platioca i svrhu\n"
    "latinicom (Љ -> Lj, Њ -> Nj, Џ -> Dž, Ђ -> Đ, ...).\n"
    "\n"
    "Uz --csv čita tabelu naloga sa standardnog ulaza (zaglavlje sa kolonama racun,\n"
    "primalac, iznos, poziv i po želji platilac, racun_platioca, sifra, svrha,\n"
    "latinica (da ili ne: taj red latinicom; prazno: kao --latinica)) i ispisuje je\n"
    "sa dodatom kolonom ips (sadržaj koda ili \"greška: \" i opis). Redovi polja\n"
    "primalac i platilac (prelomi reda u polju pod navodnicima) su redovi naziva. Uz\n"
    "--slike FOLDER upisuje i PNG sliku svakog ispravnog naloga (FOLDER/ips-N.png, N\n"
    "je redni broj naloga u tabeli) i navodi je u dodatoj koloni slika; neispravan\n"
    "nalog nema sliku. Pre upisa iz foldera uklanja ranije slike tog oblika\n"
    "(ips-broj.png, ništa drugo), pa nijedna slika ranije tabele ne ostaje da se\n"
    "zameni za red ove.\n"
    "\n"
    "Komanda proveri ips proverava sadržaj QR koda kao NBS-ov validator (navedene\n"
    "argumente, ili bez njih po jedan u redu sa standardnog ulaza) i za svaki ispisuje\n"
    "red: redni broj (reda ulaza ili argumenta), tabulator, \"ispravan\" ili \"greška: \"\n"
    "i sve greške redom kojim stoje, svaku kao polje, dvotačka i razlog, odvojene sa\n"
    "\"; \" (nedostaje obavezno polje, polje van reda, pogrešna vrednost, nepoznat deo,\n"
    "| na kraju, ...), pa tabulator i sam sadržaj (tabulatori i prelomi redova u njemu\n"
    "kao U+FFFD). Prazan red ulaza dobija svoj red: \"greška: prazan red\". Sadržaj sa\n"
    "prelomima redova u nazivu navodite kao argument. Poziv na broj (RO) počinje\n"
    "modelom od dve cifre (00 kada ga primalac ne koristi): po modelu 97 samo cifre,\n"
    "sa ispravnim kontrolnim brojem; po drugom modelu cifre i crtice između njih;\n"
    "najviše " +
    broj(engine::kZnakovaPoziva) + " znakova, bez slova.\n";

// Each option is bound straight to a field of opcije_, so after parsing the slip and its pictures
// are already filled in. The subcommand pointers are kept so that pokreni can ask which of the two
// commands was parsed.
IpsKomanda::IpsKomanda(CLI::App& app, CLI::App& proveri) {
    ips_ = app.add_subcommand("ips", "NBS IPS QR kod naloga za uplatu kazne");
    ips_->group("Komande");
    // Options that may be repeated, one line of a name per use. expected(1) with
    // allow_extra_args(false) makes each use take exactly one argument, and TakeAll appends every
    // use. For example, "--primalac A --primalac B" gives {"A", "B"}, while in "--primalac A B"
    // the B is not read as a second line.
    const auto red = [&](const char* ime, std::vector<std::string>& redovi, const std::string& opis,
                         const char* tip) {
        return ips_->add_option(ime, redovi, opis)
            ->type_name(tip)
            ->expected(1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    };
    engine::ips::Nalog& n = opcije_.nalog;
    IpsSlike& slike = opcije_.slike;
    // The order of podaci_ matters. pokreni requires its first three entries (--racun, --primalac,
    // --iznos) without --csv, and refuses every entry with --csv. --piksela, --csv, --latinica and
    // --slike are left out of it, so they stay allowed alongside --csv.
    podaci_ = {
        ips_->add_option("--racun", n.racun, "račun primaoca")->type_name("R"),
        red("--primalac", n.primalac,
            "naziv primaoca, do " + broj(engine::kRedovaNaziva) + " puta po red", "N"),
        ips_->add_option("--iznos", n.iznos, "iznos u dinarima, npr. 5000,00")->type_name("I"),
        red("--platilac", n.platilac,
            "platilac, do " + broj(engine::kRedovaNaziva) + " puta po red", "P"),
        ips_->add_option("--racun-platioca", n.racunPlatioca, "račun platioca")->type_name("O"),
        ips_->add_option("--sifra", n.sifra, "šifra plaćanja (podrazumevano " + kSifra + ")")
            ->type_name("SF"),
        ips_->add_option("--svrha", n.svrha,
                         "svrha plaćanja, do " + broj(engine::kZnakovaSvrhe) + " znakova")
            ->type_name("S"),
        ips_->add_option("--poziv", n.poziv,
                         "poziv na broj po modelu 97, npr. 97-92-116312314 ili 92-116312314")
            ->type_name("RO"),
        ips_->add_option("--png", slike.png, "upiši QR kod kao PNG sliku")->type_name("FAJL"),
        ips_->add_option("--svg", slike.svg, "upiši QR kod kao SVG sliku")->type_name("FAJL"),
    };
    // Out-of-range values are rejected during parsing. The empty description keeps CLI11 from
    // adding its own range text, since kPiksela already states it.
    ips_->add_option("--piksela", slike.piksela, "piksela po modulu QR koda, " + kPiksela)
        ->type_name("N")
        ->check(CLI::Range(engine::kPikselaNajmanje, engine::kPikselaNajvise).description(""));
    ips_->add_flag("--csv", opcije_.csv, "tabela naloga sa standardnog ulaza");
    ips_->add_flag("--latinica", opcije_.latinica,
                   "nazive i svrhu piši latinicom (ćirilica -> latinica)");
    ips_->add_option("--slike", opcije_.folder, "uz --csv: folder za PNG slike naloga")
        ->type_name("FOLDER");
    // The encoding option writes into opcije_.kodiranje. It is judged only in pokreni, where
    // greskaKodiranja also learns whether --csv was given.
    opcijaKodiranja(*ips_, opcije_.kodiranje);
    ips_->footer(kIpsTekst + kTabelaTekst);
    ips_->get_help_ptr()->group("Opcije");

    // "proveri ips" gathers every positional argument into payloads_. When the list is empty,
    // proveriIps reads the payloads from standard input instead.
    proveri_ = proveri.add_subcommand("ips", "sadržaj NBS IPS QR koda");
    proveri_->group("Vrste brojeva");
    proveri_->add_option("SADRZAJ", payloads_, "sadržaj QR koda")->type_name("");
    proveri_->footer(kIpsTekst);
    proveri_->get_help_ptr()->group("Opcije");
}

namespace {

// Reports wrong use with a pointer to the command's help and returns the status that
// pogresnaUpotreba gives.
int usage(const std::string& poruka) {
    return pogresnaUpotreba(poruka, "kontrolni-broj-cli ips --help");
}

}  // namespace

// Returns nullopt when neither "ips" nor "proveri ips" was parsed, so the caller can turn to
// another command. The encoding is checked before anything else, so a bad encoding is reported
// even when other options are also wrong.
std::optional<int> IpsKomanda::pokreni() const {
    if (!ips_->parsed()) {
        if (proveri_->parsed()) return proveriIps(payloads_);
        return std::nullopt;
    }
    if (const std::string g = greskaKodiranja(opcije_.kodiranje, opcije_.csv); !g.empty())
        return usage(g);
    if (opcije_.csv) {
        for (const CLI::Option* o : podaci_)
            if (o->count() > 0)
                return usage("uz --csv nalozi se čitaju sa ulaza, bez " + o->get_name());
        return pokreniIps(opcije_);
    }
    if (!opcije_.folder.empty()) return usage("--slike ide samo uz --csv");
    // Indices 0 to 2 are --racun, --primalac and --iznos, in the order podaci_ was built. Only the
    // first missing one is named: "ips --iznos 100" stops at "nedostaje --racun".
    for (std::size_t i : {0, 1, 2})
        if (podaci_[i]->count() == 0) return usage("nedostaje " + podaci_[i]->get_name());
    return pokreniIps(opcije_);
}

}  // namespace cli
