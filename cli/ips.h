#pragma once
// "ips": the NBS IPS QR code of a fine's payment slip, its payload printed and its
// symbol written as PNG or SVG, for one slip or for the rows of a CSV table; and
// "proveri ips", which checks payloads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/komanda.h"
#include "engine/granice.h"
#include "engine/ips.h"

namespace cli {

struct IpsSlike {
    std::string png;                              // file of the PNG picture; empty for none
    std::string svg;                              // file of the SVG picture; empty for none
    int piksela = engine::kPikselaPodrazumevano;  // pixels a module
};

struct IpsOpcije {
    engine::ips::Nalog nalog;  // the slip, without csv
    IpsSlike slike;
    bool csv = false;       // a table of slips on standard input
    bool latinica = false;  // the text fields in Serbian Latin
    std::string folder;     // with csv: where each valid row's PNG picture goes
    std::string kodiranje;  // with csv: the table's encoding; empty: told from its bytes
};

// One slip: prints its payload and writes its pictures; a refused part is said on
// standard error, with the option it came from. With csv, reads a table of slips from
// standard input and writes it back with the column "ips" added (the payload, or
// "greška: " and what is wrong with the row), and with a folder a PNG picture of each
// valid row in it, named in the column "slika" (cli/tabela.h), the folder's pictures
// of an earlier table removed first. The lines of a cell of "primalac" or "platilac"
// are the lines of the name. The text fields of a row are written in Serbian Latin
// when its column "latinica" says "da" (or "1", whatever the case), or when it is
// empty or missing and `latinica`. The exit status: 0 when every slip has its
// payload, 1 when any has an error, 2 when the header lacks a column, the folder
// cannot be made or its earlier pictures removed, or the input cannot be read.
int pokreniIps(const IpsOpcije& opcije);

// Checks payloads given, or with none those of standard input, one a line, as the
// NBS's validator does: a line each, its number (its line, or its argument's place), a
// tab, "ispravan" or "greška: " and every fault, each its field and why ("R: ...",
// joined by "; "), a tab, and the payload made safe for the field (cli/text.h). An
// empty line keeps its place, "greška: prazan red". The exit status: 0 when all are
// valid, 1 when any is not, 2 when standard input cannot be read.
int proveriIps(const std::vector<std::string>& payloads);

// Appends the verdict on one payload (engine::ips::ocena): "ispravan", or "greška: "
// and every fault, each its field and why, joined by "; ". True for "ispravan". For
// payloads typed and for those read from pictures (cli/slika.h).
bool ocenaSadrzaja(std::string_view payload, std::string& out);

// A table of slips (cli/ips_tabela.cpp); the exit status as pokreniIps's.
int ipsTabela(const IpsOpcije& opcije);

// What the help says about "ips" and "proveri ips".
extern const std::string kIpsTekst;

class IpsKomanda final : public Komanda {
public:
    // Adds "ips" to `app` and the kind "ips" to the command `proveri`.
    IpsKomanda(CLI::App& app, CLI::App& proveri);
    std::optional<int> pokreni() const override;

private:
    CLI::App* ips_;
    IpsOpcije opcije_;
    std::vector<CLI::Option*> podaci_;  // the slip's options, refused with --csv
    CLI::App* proveri_;                 // "proveri ips"
    std::vector<std::string> payloads_;
};

}  // namespace cli
