#pragma once
// kontrolni-broj-cli (KB_CLI) run through a shell as a clerk's script runs it: a
// command line, standard input, and what comes out with the exit status (POSIX).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace clitest {

struct Result {
    std::string out;
    std::string err;
    int status;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the command with `args` (shell words) and `input` on standard input.
inline Result run(const std::string& args, const std::string& input) {
    // Named after this process, so that builds tested side by side (the plain and the
    // sanitized one, or two work trees) never read each other's files.
    const std::string base = ::testing::TempDir() + "kb_cli_" + std::to_string(getpid());
    std::ofstream(base + "_in", std::ios::binary) << input;
    const std::string command = std::string(KB_CLI) + " " + args + " <" + base + "_in >" + base +
                                "_out 2>" + base + "_err";
    const int raw = std::system(command.c_str());
    Result result{slurp(base + "_out"), slurp(base + "_err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    for (const char* suffix : {"_in", "_out", "_err"}) std::remove((base + suffix).c_str());
    return result;
}

}  // namespace clitest
