#pragma once
// A table of slips as "kontrolni-broj-cli ips --csv" and the slip window's "Nalozi iz
// tabele..." read it: its columns, and the slip of each row. A row's cells are read
// by engine/tabela.h; the slip they make is checked by engine/ips.h's builder.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ips.h"
#include "engine/tabela.h"

namespace engine::ips::nalozi {

// The columns, in the order of a row's cells; the first four are required. The
// payee's and payer's cells hold their lines, one a line of the cell. "latinica" is
// "da" or "ne" (whatever the case; "1" or "0"): the row's texts in the code in
// Serbian Latin or as written; empty: as the caller says.
enum Celija { Racun, Primalac, Iznos, Poziv, Platilac, RacunPlatioca, Sifra, Svrha, Latinica };
inline constexpr std::array<tabela::Kolona, 9> kKolone{{
    {"racun", true},
    {"primalac", true},
    {"iznos", true},
    {"poziv", true},
    {"platilac", false},
    {"racun_platioca", false},
    {"sifra", false},
    {"svrha", false},
    {"latinica", false},
}};
std::vector<tabela::Kolona> kolone();

// "da" or "ne" whatever the case, or "1" or "0" (as Group Policy writes a switch):
// the answer; nothing for another word. A row's "latinica", the preset
// "latinica_u_kodu".
std::optional<bool> daIliNe(std::string rec);

// A row's slip as written in it, and whether its texts go into the code in Latin.
struct RedNaloga {
    Nalog nalog;
    bool latinica = false;
};

// The slip of a row's cells (by kKolone). An empty cell takes the field of
// `podrazumevano` (the command's: the payment code 253; the slip window's: its
// presets), an empty "latinica" `latinica`. The reason, naming the column, when the
// row cannot be a slip ("latinica: mora biti da ili ne (ili prazno)").
std::optional<std::string> procitajRed(const std::vector<std::string>& celije,
                                       const Nalog& podrazumevano, bool latinica, RedNaloga& red);

// What is wrong with a slip of a table, naming the column its field comes from:
// "racun_platioca: kontrolni broj računa nije ispravan".
std::string opis(const Greska& greska);

}  // namespace engine::ips::nalozi
