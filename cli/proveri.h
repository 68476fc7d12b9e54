#pragma once
// "proveri": checks numbers one a line, in every form the engine's readers take
// (engine/oblici.h), and answers each on a line of its own.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Vrsta { Jmbg, Pib, Racun, Kb };

// Where a number came from, for the error texts: "red 3", "argument 2".
struct Mesto {
    const char* vrsta;
    std::size_t broj;
};

// Appends the answer for one number, read by the engine's reader of its kind: the
// number in its canonical form (an account in its full dashed form, a reference as
// 97-CC-<number>), a tab, then "ispravan" or "neispravan", and "\n"; or the text as
// given, a tab, "greška: ", where it came from and what is wrong. True for "ispravan".
bool proveri(Vrsta vrsta, std::string_view broj, Mesto mesto, std::string& out);

// Checks the numbers given, or with none the lines of standard input; the exit
// status: 0 when every number is correct, else 1.
int proveriSve(Vrsta vrsta, const std::vector<std::string>& brojevi);

}  // namespace cli
