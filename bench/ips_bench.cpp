// IPS payloads for a table of 100,000 fines: the payload of each row built by the
// engine (the rows' parts already read from the table), and with a picture, the QR
// symbol of each payload encoded and written as a PNG file. Items are rows, so
// items_per_second is rows a second on one core.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/fajl.h"
#include "engine/ips.h"
#include "qr/simbol.h"
#include "qr/slike.h"

namespace {

constexpr int kRows = 100'000;

// A court's table: one account and payee, amounts, purposes and references that vary
// from row to row (references of the main court: judge, case number, year).
std::vector<engine::ips::Nalog> table() {
    std::vector<engine::ips::Nalog> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        engine::ips::Nalog& n = rows[i];
        n.racun = "840-743324843-18";
        n.primalac = {"BUDŽET REPUBLIKE SRBIJE"};
        n.iznos = std::to_string(1000 + i % 99000) + (i % 3 ? ",50" : "");
        n.platilac = {"PETAR PETROVIĆ " + std::to_string(i), "ULICA " + std::to_string(i % 200)};
        n.svrha = "UPLATA PO PREKRŠAJNOM NALOGU";
        // 116 + judge + case + year, with its check digits.
        const std::string body = "116" + std::to_string(1 + i % 12) + std::to_string(i) + "24";
        unsigned r = 0;
        for (const char c : body) r = (r * 10 + static_cast<unsigned>(c - '0')) % 97;
        const unsigned check = 98 - r * 100 % 97;
        n.poziv = "97-" + std::string{char('0' + check / 10), char('0' + check % 10)} + "-" + body;
    }
    return rows;
}

void payloads(benchmark::State& state) {
    const auto rows = table();
    std::string out;
    for (auto _ : state) {
        for (const auto& n : rows) {
            out.clear();
            if (engine::ips::sastavi(n, out)) state.SkipWithError("row refused");
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(payloads)->Unit(benchmark::kMillisecond);

// A slice of the table with a PNG each (8 pixels a module, as the command writes),
// each row's picture a new file of its own in one folder, as `ips --csv --slike`
// writes them. (Writing one file over and over measures something else: ext4 writes a
// file that was truncated and written again back to the disk when it is closed.) The
// files are removed between rounds, outside the time measured.
void payloadsWithPng(benchmark::State& state) {
    const auto all = table();
    const std::vector<engine::ips::Nalog> rows(all.begin(), all.begin() + 2000);
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("kb_ips_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<std::string> files;
    for (std::size_t i = 0; i < rows.size(); ++i)
        files.push_back((folder / (std::to_string(i + 1) + ".png")).string());
    std::string out;
    for (auto _ : state) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            out.clear();
            if (engine::ips::sastavi(rows[i], out)) state.SkipWithError("row refused");
            if (!cli::upisiSliku(files[i], qr::png(qr::simbol(out), 8)).empty())
                state.SkipWithError("not written");
        }
        state.PauseTiming();
        for (const std::string& f : files) std::remove(f.c_str());
        state.ResumeTiming();
    }
    fs::remove_all(folder);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rows.size()));
}
BENCHMARK(payloadsWithPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
