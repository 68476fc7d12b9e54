// The command line of "proveri slika" (CLI11).
#include <CLI/CLI.hpp>

#include "cli/slika.h"
#include "qr/slika.h"

namespace cli {

// The limits are shown rounded down: pixels as whole millions by integer division, bytes as whole
// MB by the shift of 20.
const std::string kSlikaTekst =
    "Komanda proveri slika čita QR kodove sa slika (PNG, JPEG/JFIF, GIF, BMP; format\n"
    "se prepoznaje po sadržaju fajla) i proverava svaki kao proveri ips, kao NBS-ov\n"
    "validator, ali bez mreže i za mnogo fajlova odjednom. Za folder čita sve slike u\n"
    "njemu i njegovim podfolderima (.png, .jpg, .jpeg, .jfif, .gif, .bmp), redom\n"
    "putanja. Za svaki kod ispisuje red: fajl, tabulator, redni broj koda na slici\n"
    "(odozgo nadole, pa sleva nadesno), tabulator, \"ispravan\" ili \"greška: \" i sve\n"
    "greške kao kod proveri ips, pa tabulator i sadržaj koda. Slika bez koda i fajl\n"
    "koji nije slika, oštećen je ili prevelik dobijaju jedan red: fajl, tabulator, -,\n"
    "tabulator, \"greška: \" i razlog; ostali fajlovi se i dalje čitaju. Slika ima\n"
    "najviše " +
    std::to_string(qr::kNajvisePiksela / 1'000'000) +
    " miliona piksela (A4 skeniran na 600 dpi je 35 miliona), fajl najviše " +
    std::to_string(qr::kNajviseBajtova >> 20) + " MB.\n";

// "slika" is added under "proveri" in the group of the kinds of numbers, and its paths are bound
// to putanje_. Its help flag is moved into the group "Opcije", as the main program's is.
SlikaKomanda::SlikaKomanda(CLI::App& proveri) {
    slika_ = proveri.add_subcommand("slika", "QR kodovi sa slika, provereni kao proveri ips");
    slika_->group("Vrste brojeva");
    slika_->add_option("FAJL", putanje_, "slike ili folderi sa slikama")->type_name("");
    slika_->footer(kSlikaTekst);
    slika_->get_help_ptr()->group("Opcije");
}

// Returns nullopt when "slika" was not given, so main tries the next command. Unlike the other
// kinds, giving no paths is a usage error that points to the help, not a read of standard input.
std::optional<int> SlikaKomanda::pokreni() const {
    if (!slika_->parsed()) return std::nullopt;
    if (putanje_.empty())
        return pogresnaUpotreba("navedite slike ili foldere sa slikama",
                                "kontrolni-broj-cli proveri slika --help");
    return proveriSlike(putanje_);
}

}  // namespace cli
