#pragma once
// "proveri": checks numbers one a line, as the verification window checks the text of
// its field, and answers each on a line of its own.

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

// Checks numbers of one kind, one after another. The text handed to the engine is
// kept between numbers, so a number of the usual form costs no allocation.
class Provera {
public:
    explicit Provera(Vrsta vrsta) : vrsta_(vrsta) {}

    // Appends the answer for one number: the number as checked (an account number in
    // its full form), a tab, then "ispravan", "neispravan" or "greška: " and what is
    // wrong, and "\n". True for "ispravan".
    bool operator()(std::string_view broj, Mesto mesto, std::string& out);

private:
    Vrsta vrsta_;
    std::u16string text_;
};

// Checks the numbers given, or with none the lines of standard input; the exit
// status: 0 when every number is correct, else 1.
int proveriSve(Vrsta vrsta, const std::vector<std::string>& brojevi);

}  // namespace cli
