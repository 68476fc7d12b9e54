#pragma once
// The driver of the CSV tables both "izracunaj --csv" and "ips --csv" read: the table
// from standard input through the engine's reader (engine/tabela.h), each data row
// written back with the columns the command adds. The rows' own work is the command's.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kodiranje.h"
#include "engine/tabela.h"

namespace cli {

struct Tabela {
    std::vector<engine::tabela::Kolona> kolone;  // read, in this order
    std::vector<std::string_view> dodate;        // the names of the columns added, at least one
    // The table's encoding as --kodiranje gave it; told from the bytes when not given.
    std::optional<engine::kodiranje::Kodiranje> kodiranje;
    // Called once the header is read, before the first row; a message on standard error
    // and the exit status 2 when it gives a reason the table cannot go on. May be empty.
    std::function<std::string()> pripremi;
    // The added fields of data row `broj` (counted from 1), from its cells in the
    // order of `kolone` (empty for a column the header lacks); `dodato` comes empty,
    // one field for each added column. False when the row has an error in one of its
    // fields. A row whose fields cannot be made throws std::exception: its first
    // added field is then "greška: " and what(), the others empty.
    std::function<bool(std::size_t broj, const std::vector<std::string>& celije,
                       std::vector<std::string>& dodato)>
        red;
};

// Reads a table from standard input and writes it back to standard output as a
// spreadsheet opens it by a double click on Windows: UTF-8 with a byte order mark, the
// input's separator and line ending, each record as it was read (in UTF-8) with the
// added fields after it, quoted where they need it. A record that is no row (an empty
// one within the table, an open quote, another number of fields than the header, a
// record not in the table's encoding) is an error of that row; the other rows go on.
// The exit status: 0 when no row has an error, 1 when any has, 2 when there is no
// header, the header lacks a column or cannot be read, `pripremi` refuses, or the input
// cannot be read or the output written.
int obradiTabelu(const Tabela& tabela);

// What the help of both commands says about their tables.
extern const char* const kTabelaTekst;

// The encoding --kodiranje names ("utf-8", "windows-1250", "windows-1251", whatever
// the case; empty for none given) into `kodiranje`; false for another name.
bool kodiranjeTabele(const std::string& ime,
                     std::optional<engine::kodiranje::Kodiranje>& kodiranje);

}  // namespace cli
