// Cost of one call of each check-digit rule on the inputs the windows hand
// them: a reference body of the main court, a full model-97 reference, a bank
// account in its 20-character form, a JMBG and a PIB.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/checkdigits.h"

namespace {

void racunmodul(benchmark::State& state) {
    const std::u16string body = u"0011-03-123456-25";
    for (auto _ : state) benchmark::DoNotOptimize(engine::racunmodul(body));
}
BENCHMARK(racunmodul);

void mod97(benchmark::State& state) {
    const std::u16string reference = u"38-0011-03-123456-25";
    for (auto _ : state) benchmark::DoNotOptimize(engine::mod97(reference));
}
BENCHMARK(mod97);

void kbzr(benchmark::State& state) {
    const std::u16string account = u"160-0000000012345-67";
    for (auto _ : state) benchmark::DoNotOptimize(engine::kbzr(account));
}
BENCHMARK(kbzr);

void jmbg(benchmark::State& state) {
    const std::u16string number = u"0101990710008";
    for (auto _ : state) benchmark::DoNotOptimize(engine::jmbg(number));
}
BENCHMARK(jmbg);

void kbpib(benchmark::State& state) {
    const std::u16string pib = u"100000024";
    for (auto _ : state) benchmark::DoNotOptimize(engine::kbpib(pib));
}
BENCHMARK(kbpib);

// The rejected path: a body above the limit of the 64-bit conversion.
void racunmodulRejected(benchmark::State& state) {
    const std::u16string body = u"92233720368547759";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(engine::racunmodul(body));
        } catch (const engine::EConvertError& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}
BENCHMARK(racunmodulRejected);

}  // namespace

BENCHMARK_MAIN();
