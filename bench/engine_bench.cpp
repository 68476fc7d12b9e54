// Cost of one call of each check-digit rule on the inputs the windows hand them (a
// reference body of the main court, a full model-97 reference, a bank account in
// its 20-character form, a JMBG and a PIB), each beside its floor: a hand-written
// loop doing the least the same rule can do on the same text. The floor takes the
// text by reference, checks each character is a digit (throwing for one that is
// not) and computes the rule with nothing else; the rule's time over its floor's,
// both read off one run, is what the rule costs beyond the arithmetic.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/checkdigits.h"
#include "engine/oblici.h"

namespace floors {

[[noreturn, gnu::noinline]] void reject(char16_t c) {
    throw engine::EConvertError(std::u16string(1, c));
}

// The digit `c` stands for; throws for any other character.
inline unsigned digit(char16_t c) {
    const unsigned d = static_cast<unsigned>(c) - u'0';
    if (d > 9) [[unlikely]]
        reject(c);
    return d;
}

[[gnu::noinline]] std::u16string racunmodul(const std::u16string& body) {
    std::uint64_t n = 0;
    for (const char16_t c : body)
        if (c != u'-') n = n * 10 + digit(c);
    const int k = static_cast<int>(98 - n * 100 % 97);
    return {static_cast<char16_t>(u'0' + k / 10), static_cast<char16_t>(u'0' + k % 10)};
}

[[gnu::noinline]] bool mod97(const std::u16string& reference) {
    std::uint64_t n = 0;
    int check = 0;
    int count = 0;
    for (const char16_t c : reference) {
        if (c == u'-') continue;
        if (count++ < 2)
            check = check * 10 + static_cast<int>(digit(c));
        else
            n = n * 10 + digit(c);
    }
    return static_cast<int>(98 - n * 100 % 97) == check;
}

[[gnu::noinline]] bool kbzr(const std::u16string& account) {
    std::uint64_t n = 0;
    int check = 0;
    int count = 0;
    for (const char16_t c : account) {
        if (c == u'-') continue;
        if (count++ < 16)
            n = n * 10 + digit(c);
        else
            check = check * 10 + static_cast<int>(digit(c));
    }
    return count == 18 && static_cast<int>(98 - n * 100 % 97) == check;
}

[[gnu::noinline]] bool jmbg(const std::u16string& number) {
    if (number.size() != 13) return false;
    static constexpr unsigned kWeights[12] = {7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    unsigned s = 0;
    for (int i = 0; i < 12; ++i) s += kWeights[i] * digit(number[i]);
    const unsigned m = 11 - s % 11;
    return (m > 9 ? 0 : m) == digit(number[12]);
}

[[gnu::noinline]] bool kbpib(const std::u16string& pib) {
    if (pib.size() != 9) return false;
    unsigned p = 10;
    for (int i = 0; i < 8; ++i) {
        unsigned s = (p + digit(pib[i])) % 10;
        if (s == 0) s = 10;
        p = 2 * s % 11;
    }
    return (11 - p) % 10 == digit(pib[8]);
}

}  // namespace floors

namespace {

const std::u16string kBody = u"0011-03-123456-25";
const std::u16string kReference = u"36-0011-03-123456-25";
const std::u16string kAccount = u"160-0000000012345-95";
const std::u16string kJmbg = u"0101990710008";
const std::u16string kPib = u"100000024";

// A rule and its floor on the same text, as "<rule>" and "<rule>/floor".
#define KB_RULE_AND_FLOOR(rule, text)                                      \
    void rule(benchmark::State& state) {                                   \
        for (auto _ : state) benchmark::DoNotOptimize(engine::rule(text)); \
    }                                                                      \
    BENCHMARK(rule);                                                       \
    void rule##Floor(benchmark::State& state) {                            \
        for (auto _ : state) benchmark::DoNotOptimize(floors::rule(text)); \
    }                                                                      \
    BENCHMARK(rule##Floor)->Name(#rule "/floor");

KB_RULE_AND_FLOOR(racunmodul, kBody)
KB_RULE_AND_FLOOR(mod97, kReference)
KB_RULE_AND_FLOOR(kbzr, kAccount)
KB_RULE_AND_FLOOR(jmbg, kJmbg)
KB_RULE_AND_FLOOR(kbpib, kPib)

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

// The readers of numbers as data brings them (engine/oblici.h), each on its canonical
// form and on the other forms it takes: the whole read, check digits included.
void reader(benchmark::State& state, engine::oblici::Broj (*citac)(std::string_view),
            const char* text) {
    for (auto _ : state) {
        const engine::oblici::Broj b = citac(text);
        benchmark::DoNotOptimize(b.ispravan);
    }
}
BENCHMARK_CAPTURE(reader, jmbg, engine::oblici::jmbg, "0101990710008");
BENCHMARK_CAPTURE(reader, jmbg_dashes, engine::oblici::jmbg, "010199-071000-8");
BENCHMARK_CAPTURE(reader, pib, engine::oblici::pib, "100000024");
BENCHMARK_CAPTURE(reader, pib_rs, engine::oblici::pib, "RS100000024");
BENCHMARK_CAPTURE(reader, racun, engine::oblici::racun, "160-0000000012345-95");
BENCHMARK_CAPTURE(reader, racun_18, engine::oblici::racun, "160000000001234595");
BENCHMARK_CAPTURE(reader, racun_short, engine::oblici::racun, "160-12345-95");
BENCHMARK_CAPTURE(reader, racun_iban, engine::oblici::racun, "RS35 1600 0000 0001 2345 95");
BENCHMARK_CAPTURE(reader, kb, engine::oblici::poziv, "36-0011031234562");
BENCHMARK_CAPTURE(reader, kb_model, engine::oblici::poziv, "97-53-1163123426");
BENCHMARK_CAPTURE(reader, kb_digits_21, engine::oblici::poziv, "9705123456789012345678901");
// As copied from web pages, PDFs and word processors: blanks and tabs at the ends,
// no-break spaces (U+00A0, U+202F) between groups, an IBAN's "rs" in small letters.
BENCHMARK_CAPTURE(reader, jmbg_blanks, engine::oblici::jmbg, " 0101990710008\t");
BENCHMARK_CAPTURE(reader, jmbg_nbsp, engine::oblici::jmbg, "010199\u00A0071000\u00A08");
BENCHMARK_CAPTURE(reader, pib_rs_blanks, engine::oblici::pib, " rs100000024 ");
BENCHMARK_CAPTURE(reader, racun_blanks, engine::oblici::racun, " 160-0000000012345-95 ");
BENCHMARK_CAPTURE(reader, racun_nbsp, engine::oblici::racun, "160\u00A012345\u00A095");
BENCHMARK_CAPTURE(reader, racun_iban_rs, engine::oblici::racun, "rs35 1600 0000 0001 2345 95 ");
BENCHMARK_CAPTURE(reader, kb_blanks, engine::oblici::poziv, " 97-53-1163123426 ");
BENCHMARK_CAPTURE(reader, kb_nbsp, engine::oblici::poziv, "97\u202F53\u202F1163123426");

}  // namespace

BENCHMARK_MAIN();
