#pragma once
// The command line of "ips" and "proveri ips" (CLI11).

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "cli/ips.h"

namespace cli {

// What the help says about "ips" and "proveri ips".
extern const std::string kIpsTekst;

class IpsKomanda {
public:
    // Adds "ips" to `app` and "ips" to its command `proveri`.
    IpsKomanda(CLI::App& app, CLI::App& proveri);
    IpsKomanda(const IpsKomanda&) = delete;
    IpsKomanda& operator=(const IpsKomanda&) = delete;

    // When one of the two was given: runs it and gives its exit status.
    std::optional<int> pokreni() const;

private:
    int ips() const;

    CLI::App* ips_;
    CLI::App* proveri_;
    engine::ips::Nalog nalog_;
    IpsSlike slike_;
    bool csv_ = false;
    bool latinica_ = false;
    std::string folder_;
    std::vector<std::string> payloads_;
    std::vector<CLI::Option*> podaci_;  // the slip's options, refused with --csv
};

}  // namespace cli
