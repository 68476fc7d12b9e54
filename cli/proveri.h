#pragma once
// "proveri": checks numbers one a line, in every form the engine's readers take
// (engine/oblici.h), and answers each on a line of its own. (Its kind "ips", which
// checks IPS payloads, is registered by the command "ips": cli/ips.h.)

#include <optional>
#include <string>
#include <vector>

#include "cli/komanda.h"

namespace cli {

enum class Vrsta { Jmbg, Pib, Racun, Kb };

struct ProveriOpcije {
    Vrsta vrsta = Vrsta::Jmbg;
    std::vector<std::string> brojevi;  // none: the lines of standard input
};

// Checks the numbers given, or with none the lines of standard input. For each number
// a line: its canonical form (an account in its full dashed form, a reference as
// 97-CC-<number>), a tab, then "ispravan" or "neispravan"; or the text as given, a
// tab, "greška: ", where it came from ("red 3", "argument 2") and what is wrong ("prazan
// red" for an empty line, which keeps its place: a line of answer for each). The
// exit status: 0 when every number is correct, 1 when any is not, 2 when standard
// input cannot be read or the answers cannot be written.
int pokreniProveri(const ProveriOpcije& opcije);

// What the help says about "proveri".
extern const std::string kProveriTekst;

class ProveriKomanda final : public Komanda {
public:
    // Adds "proveri" and its kinds of numbers to `app`.
    explicit ProveriKomanda(CLI::App& app);
    // "proveri" itself, for the kinds other commands add to it.
    CLI::App& app() const { return *proveri_; }
    std::optional<int> pokreni() const override;
    std::optional<std::string> nepotpuna() const override;

private:
    struct PoVrsti {
        CLI::App* app;
        ProveriOpcije opcije;
    };
    CLI::App* proveri_;
    std::vector<PoVrsti> vrste_;  // one for each kind
};

}  // namespace cli
