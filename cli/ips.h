#pragma once
// "ips": the NBS IPS QR code of a fine's payment slip, its payload printed and its
// symbol written as PNG or SVG, for one slip or for the rows of a CSV table; and
// "proveri ips", which checks payloads.

#include <string>
#include <vector>

#include "engine/granice.h"
#include "engine/ips.h"

namespace cli {

struct IpsSlike {
    std::string png;                              // file of the PNG picture; empty for none
    std::string svg;                              // file of the SVG picture; empty for none
    int piksela = engine::kPikselaPodrazumevano;  // pixels a module
};

// Prints the payload of one slip and writes its pictures; a refused part is said on
// standard error, with the option it came from. The exit status (0 or 1).
int ipsJedan(const engine::ips::Nalog& nalog, const IpsSlike& slike);

// The slip's text fields (payee, payer, purpose) with their Cyrillic in Serbian Latin.
void uLatinicu(engine::ips::Nalog& nalog);

// Reads a table of slips from standard input and writes it back with the column
// "ips" added (the payload, or "greška: " and what is wrong with the row), and with
// `folder` not empty a PNG picture of each valid row in it, named in the column
// "slika". The text fields of a row are written in Serbian Latin when its column
// "latinica" says "da" (or "1"), or when it is empty or missing and `latinica`.
// The exit status: 0 when every row has its payload, 1 when any has an error, 2 when
// the header lacks a column or the input cannot be read.
int ipsTabela(const std::string& folder, int piksela, bool latinica);

// Checks payloads given, or with none those of standard input, one a line: a line
// each, "ispravan" or "greška: " with the field and why. The exit status: 0 when all
// are valid, else 1.
int proveriIps(const std::vector<std::string>& payloads);

// What is wrong, for a message: "R: " and the reason, or with `prefiks` the option or
// column the field comes from after it ("--racun: ", "racun: ").
std::string opisGreske(const engine::ips::Greska& g, const char* prefiks);

// The columns a table of slips names in its header: required first.
inline constexpr const char* kIpsKolone[] = {"racun", "primalac", "iznos",
                                             "poziv", "platilac", "racun_platioca",
                                             "sifra", "svrha",    "latinica"};
inline constexpr std::size_t kIpsObaveznih = 4;

}  // namespace cli
