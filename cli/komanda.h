#pragma once
// The shape every command of kontrolni-broj-cli has: a unit of its own with an options
// struct (what its command line says), an entry point that runs it on those options
// and gives the exit status, and a Komanda that registers it with CLI11 and, once the
// command line is parsed, runs it when it was given. cli/main.cpp only puts them
// together.

#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cli {

// The exit status of a wrong use of the command.
inline constexpr int kUpotreba = 2;

// The closing lines of the help: what the exit status says.
extern const char* const kIzlazniStatus;

class Komanda {
public:
    virtual ~Komanda() = default;
    Komanda(const Komanda&) = delete;
    Komanda& operator=(const Komanda&) = delete;

    // When the command line named this command (and the subcommand it needs): runs
    // it and gives its exit status.
    virtual std::optional<int> pokreni() const = 0;
    // When the command line named this command without the subcommand it needs: what
    // to ask for. Asked only once no command has run.
    virtual std::optional<std::string> nepotpuna() const { return std::nullopt; }

protected:
    Komanda() = default;
};

// Says on standard error what is wrong with the command line and where the help is
// ("kontrolni-broj-cli --help", or a command's own); kUpotreba.
int pogresnaUpotreba(const std::string& poruka,
                     std::string_view pomoc = "kontrolni-broj-cli --help");

// A subcommand of a command: its name, what it selects and its line in the help.
template <class Izbor>
struct Podkomanda {
    const char* ime;
    Izbor izbor;
    const char* opis;
};

// The option --kodiranje of a command that reads a table with --csv, into `ime`.
CLI::Option* opcijaKodiranja(CLI::App& komanda, std::string& ime);
// What is wrong with --kodiranje as given (a name of no encoding, or the option
// without --csv), for pogresnaUpotreba; empty when nothing is.
std::string greskaKodiranja(const std::string& ime, bool csv);

// The closing text of a command's help and of its subcommands', with the help flag
// in the group of the other options.
void podnozje(CLI::App& komanda, const std::string& tekst);

}  // namespace cli
