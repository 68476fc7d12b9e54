// The table reader on a spreadsheet's export of a register: 100,000 rows of Windows-1250
// ("Ime;Broj", CR LF, Serbian Latin letters in every name), read from memory in the
// pieces standard input hands over, converted to UTF-8 and split into cells; once told
// from the bytes, once given. Items are rows, so items_per_second is rows a second on
// one core (the goal: at least a million).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "engine/tabela.h"

namespace {

constexpr int kRows = 100'000;

std::string table() {
    // The names in Windows-1250: Đorđević Čedomir, Šćepanović Žika, Petrović Ana.
    // (A hex escape takes every hex digit after it: the literals break after each.)
    const char* const imena[] = {("\xD0or\xF0"
                                  "evi\xE6 \xC8"
                                  "edomir"),
                                 ("\x8A\xE6"
                                  "epanovi\xE6 \x8Eika"),
                                 "Petrovi\xE6 Ana"};
    std::string t = "Ime;Broj\r\n";
    for (int i = 0; i < kRows; ++i)
        t += std::string(imena[i % 3]) + ';' + std::to_string(10'000'000'000LL + i * 7919LL) +
             "\r\n";
    return t;
}

void read(benchmark::State& state, std::optional<engine::kodiranje::Kodiranje> k) {
    const std::string t = table();
    const std::vector<engine::tabela::Kolona> kolone = {{"broj"}};
    for (auto _ : state) {
        std::size_t at = 0;
        engine::tabela::Citac c(
            [&](char* u, std::size_t najvise) {
                const std::size_t n = std::min(najvise, t.size() - at);
                std::memcpy(u, t.data() + at, n);
                at += n;
                return static_cast<long>(n);
            },
            k);
        if (c.zaglavlje(kolone)) state.SkipWithError("header refused");
        engine::tabela::Red r;
        int rows = 0;
        while (c.sledeci(r)) {
            if (r.greska) state.SkipWithError("row refused");
            benchmark::DoNotOptimize(r.celije.front().data());
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("rows lost");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void windows1250Told(benchmark::State& state) { read(state, std::nullopt); }
void windows1250Given(benchmark::State& state) {
    read(state, engine::kodiranje::Kodiranje::Windows1250);
}
BENCHMARK(windows1250Told)->Unit(benchmark::kMillisecond);
BENCHMARK(windows1250Given)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
