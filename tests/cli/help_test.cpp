// The help and the manual page as the IT service reads them: the examples paste into
// a shell as they stand, and the manual page names every command and option the
// command has, under its own headings and with its sister pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run.h"

namespace {

using clitest::run;

// The example of `komanda` in the help: its line and the lines that continue it.
std::string primer(const std::string& pomoc, const std::string& komanda) {
    std::istringstream in(pomoc);
    std::string red, out;
    bool u = false;
    while (std::getline(in, red)) {
        if (red.rfind("  kontrolni-broj-cli " + komanda + " ", 0) == 0) u = true;
        if (!u) continue;
        out += red + "\n";
        if (red.empty() || red.back() != '\\') break;
    }
    return out;
}

TEST(Help, ExampleOfACodePastesIntoAShell) {
    const std::string ips = primer(run("--help", "").out, "ips");
    ASSERT_NE(ips.find("\\\n"), std::string::npos) << ips;  // more than one line
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("kb_primer_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Run as pasted: a shell reads the lines, the program is found on the PATH.
    const std::string bin = std::filesystem::path(KB_CLI).parent_path();
    const std::string script = (dir / "primer.sh").string();
    { std::ofstream(script) << ips; }
    const std::string command =
        "cd '" + dir.string() + "' && PATH='" + bin + "':$PATH sh primer.sh >out 2>err";
    EXPECT_EQ(std::system(command.c_str()), 0) << ips << clitest::slurp((dir / "err").string());
    EXPECT_EQ(clitest::slurp((dir / "out").string()),
              "K:PR|V:01|C:1|R:840000074332484318|N:BUDŽET REPUBLIKE SRBIJE|I:RSD5000,00|"
              "SF:253|S:UPLATA PO PREKRŠAJNOM NALOGU|RO:9792116312314\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "nalog.png"));
    std::filesystem::remove_all(dir);
}

TEST(Help, ManualPageNamesEveryOption) {
    std::string man = clitest::slurp(KB_CLI_MAN);
    ASSERT_FALSE(man.empty());
    man = std::regex_replace(man, std::regex(R"(\\-)"), "-");
    for (const char* naslov : {"\"Korisničke komande\"", ".SH SYNOPSIS", ".SH OPTIONS",
                               ".SH EXAMPLES", ".BR kontrolni-broj (1),",
                               ".BR kontrolni-broj-nalog (1)"})
        EXPECT_NE(man.find(naslov), std::string::npos) << naslov;
    const std::vector<std::string> komande = {
        "proveri jmbg", "proveri pib",         "proveri racun",      "proveri kb", "proveri ips",
        "izracunaj sud", "izracunaj odeljenje", "izracunaj slobodan", "ips"};
    const std::regex opcija(R"(^  (--[a-z-]+))");
    for (const std::string& k : komande) {
        EXPECT_NE(man.find(".SS \"" + k + "\""), std::string::npos) << k;
        std::istringstream pomoc(run(k + " --help", "").out);
        std::string red;
        std::smatch m;
        while (std::getline(pomoc, red))
            if (std::regex_search(red, m, opcija))
                EXPECT_NE(man.find("\\fB" + m[1].str() + "\\fR"), std::string::npos)
                    << k << " " << m[1];
    }
}

}  // namespace
