#pragma once
// The slips of a table, as "kontrolni-broj-cli ips --csv" reads one (the columns of
// engine/nalozi.h, every encoding, separator and quoting of engine/tabela.h): each row
// made into its slip, what a row leaves empty taken from the presets, its code's texts
// in Latin by its "latinica" cell or else the preset; a row that is no slip is left
// out with its number and the reason, never guessed at.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "nalog/listovi.h"

namespace nalog {

struct Postavke;

struct OdbijenRed {
    std::size_t broj;  // the data row, counted from 1
    QString razlog;    // naming the column: "iznos: iznos mora biti veći od nule"
};

struct TabelaNaloga {
    std::vector<NalogZaStampu> nalozi;  // the slips made, in the table's order
    std::vector<std::string> payloads;  // their codes' texts, in the same order
    std::vector<OdbijenRed> odbijeni;
    // Why the table could not be read at all (no file, no header, a column missing);
    // empty when it was.
    QString greska;
};

// The slips of the table in the file `put`.
TabelaNaloga citajTabelu(const QString& put, const Postavke& postavke);

// A refused row for a list: "red 3, iznos: iznos mora biti veći od nule".
QString opis(const OdbijenRed& red);

}  // namespace nalog
