#pragma once
// "izracunaj": composes model-97 references as the calculation window does, for one
// case given by options or for the rows of a CSV table on standard input.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/komanda.h"

namespace cli {

enum class Nacin { Sud, Odeljenje, Slobodan };

// The values each way takes, by name, in this order: the names of the options
// (without "--") and of the CSV columns.
const std::vector<std::string_view>& kolone(Nacin nacin);

// The reference for one case, `vrednosti` in the order of kolone(). A case number or
// year is widened as on leaving its field in the window; a free number has up to
// engine::oblici::kCifaraPoziva digits. Throws std::runtime_error with the Serbian
// text of what is wrong.
std::string poziv(Nacin nacin, const std::vector<std::string_view>& vrednosti);

// The municipalities' codes from the engine's list, joined by `izmedju` ("026|027"),
// each with its name if `saNazivima` ("026 (Sarovik) ili 027 (Dun)").
std::string sifreOpstina(std::string_view izmedju, bool saNazivima = false);

// "N cifara", or "N cifre" where Serbian says so (1 to 4, but not 11 to 14).
std::string cifara(int n);

struct IzracunajOpcije {
    Nacin nacin = Nacin::Sud;
    bool csv = false;                    // a table of cases on standard input
    std::string kodiranje;               // with csv: the table's encoding; empty: told
    std::vector<std::string> vrednosti;  // else the case, by kolone()
};

// Prints the reference of the case, or the error on standard error; the exit status
// (0 or 1). With csv, reads a table from standard input (a header naming the columns
// of kolone(), then a case a row) and writes each row back with the column
// "poziv_na_broj" added: the reference, or "greška: " and what is wrong with the row
// (cli/tabela.h).
int pokreniIzracunaj(const IzracunajOpcije& opcije);

// What the help says about "izracunaj".
extern const std::string kIzracunajTekst;

class IzracunajKomanda final : public Komanda {
public:
    // Adds "izracunaj" and its ways to `app`.
    explicit IzracunajKomanda(CLI::App& app);
    std::optional<int> pokreni() const override;
    std::optional<std::string> nepotpuna() const override;

private:
    struct PoNacinu {
        CLI::App* app;
        IzracunajOpcije opcije;
        std::vector<CLI::Option*> podaci;  // by kolone(), refused with --csv
    };
    CLI::App* izracunaj_;
    std::vector<PoNacinu> nacini_;
};

}  // namespace cli
