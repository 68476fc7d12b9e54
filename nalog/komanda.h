#pragma once
// The slip program from a script, without a window:
//
//   kontrolni-broj-nalog --tabela NALOZI.csv --pdf NALOZI.pdf
//
// writes the slips of the table (nalog/tabela.h, this machine's presets filling what
// a row leaves empty) three to an A4 sheet into the PDF, names each refused row on
// standard error as "red N<TAB>greška: kolona: razlog", and ends with the exit status
// of kontrolni-broj-cli: 0 when every row made its slip, 1 when a row was refused (the
// others are in the PDF; with no slip at all no PDF is written), 2 for a wrong command
// line, a table that cannot be read or a PDF that cannot be written.

#include <QStringList>

namespace nalog {

// Whether the program was started as a command: any argument beginning with "--".
bool jeKomanda(int argc, char* argv[]);

// Runs the command line `argumenti` (without the program's name); the exit status.
int komanda(const QStringList& argumenti);

}  // namespace nalog
