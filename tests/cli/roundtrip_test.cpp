// What the command prints, it reads back: references composed by "izracunaj" in each
// of its ways are "ispravan" for "proveri kb", and payloads built by "ips" from slips
// written in every form the readers take are "ispravan" for "proveri ips". Random
// cases from a fixed seed, a table of each run through the command at once.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run.h"

namespace {

using clitest::run;

std::string cifre(std::mt19937& r, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + r() % 10);
    return s;
}

// The last field of each line after the header, the fields separated by `sep`.
std::vector<std::string> poslednjaKolona(const std::string& tabela, char sep) {
    std::vector<std::string> out;
    std::istringstream in(tabela);
    std::string red;
    std::getline(in, red);
    while (std::getline(in, red)) out.push_back(red.substr(red.rfind(sep) + 1));
    return out;
}

int kontrolni(const std::string& broj) {
    int r = 0;
    for (const char c : broj + "00") r = (r * 10 + (c - '0')) % 97;
    return 98 - r;
}

// The full form of a reference the command printed: 97-CC-<number>.
std::string pun(const std::string& poziv) {
    return poziv.size() > 5 && poziv[5] != '-' ? poziv.substr(0, 5) + '-' + poziv.substr(5)
                                               : poziv;
}

TEST(RoundTrip, ComposedReferencesCheckAsCorrect) {
    std::mt19937 r(2426);
    struct Nacin {
        const char* komanda;
        const char* zaglavlje;
        std::string (*red)(std::mt19937&);
        char sep;  // written back: the header's, ";" for a header of one column
    };
    const Nacin nacini[] = {
        {"izracunaj sud --csv", "sudija,predmet,godina",
         [](std::mt19937& r) {
             return std::to_string(1 + r() % 12) + ',' + cifre(r, r() % 6) + ',' + cifre(r, r() % 3);
         },
         ','},
        {"izracunaj odeljenje --csv", "opstina,predmet,godina",
         [](std::mt19937& r) {
             return std::string(r() % 2 ? "026" : "27") + ',' + cifre(r, r() % 6) + ',' +
                    cifre(r, r() % 3);
         },
         ','},
        {"izracunaj slobodan --csv", "broj",
         [](std::mt19937& r) { return cifre(r, 1 + r() % 21); }, ';'},
    };
    constexpr std::size_t kRedova = 500;
    for (const Nacin& n : nacini) {
        std::string tabela = std::string(n.zaglavlje) + '\n';
        for (std::size_t i = 0; i < kRedova; ++i) tabela += n.red(r) + '\n';
        const clitest::Result izracunato = run(n.komanda, tabela);
        ASSERT_EQ(izracunato.status, 0) << izracunato.out;
        const std::vector<std::string> pozivi = poslednjaKolona(izracunato.out, n.sep);
        ASSERT_EQ(pozivi.size(), kRedova) << n.komanda;  // a reference for every row
        std::string ulaz, ocekivano;
        for (const std::string& p : pozivi) {
            ulaz += p + '\n';
            ocekivano += pun(p) + "\tispravan\n";
        }
        const clitest::Result provereno = run("proveri kb", ulaz);
        EXPECT_EQ(provereno.out, ocekivano) << n.komanda;
        EXPECT_EQ(provereno.status, 0) << n.komanda;
    }
}

// A valid account in one of the forms a slip or a bank writes it.
std::string racun(std::mt19937& r) {
    const std::string telo = cifre(r, 16);
    const int k = kontrolni(telo);
    const std::string z = telo + static_cast<char>('0' + k / 10) + static_cast<char>('0' + k % 10);
    switch (r() % 5) {
    case 0:
        return z;
    case 1:
        return z.substr(0, 3) + '-' + z.substr(3, 13) + '-' + z.substr(16);
    case 2:
        return z.substr(0, 3) + ' ' + z.substr(3, 13) + ' ' + z.substr(16);
    case 3:  // as copied from a web page
        return " " + z.substr(0, 3) + "\u00A0" + z.substr(3, 13) + "\u00A0" + z.substr(16) + " ";
    default:
        return (r() % 2 ? "RS35" : "rs35") + z;  // every valid account's IBAN has 35
    }
}

// A valid model-97 reference in one of the forms it is written in.
std::string poziv(std::mt19937& r) {
    const std::string broj = cifre(r, 1 + r() % 21);
    const int k = kontrolni(broj);
    const std::string kb{static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10)};
    switch (r() % 3) {
    case 0:
        return "97-" + kb + '-' + broj;
    case 1:
        return "97" + kb + broj;
    default:
        return "97 " + kb + ' ' + broj;
    }
}

TEST(RoundTrip, BuiltPayloadsCheckAsValid) {
    std::mt19937 r(1311);
    const char* const nazivi[] = {"SUD U KALNORU", "Прекршајни суд у Калнору", "ЉУБИЦА ЂУРИЋ",
                                  "Džafer Čolić"};
    constexpr std::size_t kRedova = 300;
    std::string tabela = "racun;primalac;iznos;poziv;racun_platioca;latinica\n";
    for (std::size_t i = 0; i < kRedova; ++i)
        tabela += racun(r) + ';' + nazivi[r() % 4] + ';' + std::to_string(1 + r() % 100000) +
                  ',' + cifre(r, 2) + ';' + poziv(r) + ';' + (r() % 2 ? racun(r) : "") + ';' +
                  (r() % 2 ? "da" : "") + '\n';
    const clitest::Result napravljeno = run("ips --csv", tabela);
    ASSERT_EQ(napravljeno.status, 0) << napravljeno.out;
    const std::vector<std::string> payloadi = poslednjaKolona(napravljeno.out, ';');
    ASSERT_EQ(payloadi.size(), kRedova);  // a payload for every slip
    std::string ulaz, ocekivano;
    for (std::size_t i = 0; i < payloadi.size(); ++i) {
        ulaz += payloadi[i] + '\n';
        ocekivano += std::to_string(i + 1) + "\tispravan\t" + payloadi[i] + '\n';
    }
    const clitest::Result provereno = run("proveri ips", ulaz);
    EXPECT_EQ(provereno.out, ocekivano);
    EXPECT_EQ(provereno.status, 0);
}

}  // namespace
