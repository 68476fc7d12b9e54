#pragma once
// The driver of the CSV tables both "izracunaj --csv" and "ips --csv" read: the
// header from standard input, then each data row written back with the columns the
// command adds. The rows' own work is the command's.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A column the command reads: its name in the header, another name taken for it
// (empty for none), and whether a header without it is refused.
struct Kolona {
    std::string_view ime;
    std::string_view drugo = {};
    bool obavezna = true;
};

struct Tabela {
    std::vector<Kolona> kolone;            // read, in this order
    std::vector<std::string_view> dodate;  // the names of the columns added, at least one
    // The added fields of data row `broj` (counted from 1), from its cells in the
    // order of `kolone` (empty for a column the header lacks); `dodato` comes empty,
    // one field for each added column. False when the row has an error in one of its
    // fields. A row whose fields cannot be made throws std::exception: its first
    // added field is then "greška: " and what(), the others empty.
    std::function<bool(std::size_t broj, const std::vector<std::string>& celije,
                       std::vector<std::string>& dodato)>
        red;
};

// Reads a table from standard input (a header naming the columns, then a row a line,
// "," or ";" between the fields, as the header has it) and writes each line back
// with the added fields after it, quoted where they need it. An empty row, an open
// quote or a row of another number of fields than the header is an error of that row;
// the other rows go on. The exit status: 0 when no row has an error, 1 when any has,
// 2 when there is no header, the header lacks a column or the input cannot be read or
// the output written.
int obradiTabelu(const Tabela& tabela);

}  // namespace cli
