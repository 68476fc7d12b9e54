// The IPS reader as a validator: every fault of a payload, each with its field and
// reason, in the order they stand; the first of them is the one-fault reader's answer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ips.h"

namespace {

using engine::ips::Greska;
using engine::ips::Nalog;

// The required fields of a fine's slip; a case changes what it needs.
const std::string kGlava = "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253";

struct Greske {
    const char* name;
    std::string payload;
    std::vector<std::string> greske;  // "F: reason", or the reason alone for the whole
};

void PrintTo(const Greske& c, std::ostream* os) { *os << c.name; }

const Greske kGreske[] = {
    {"Valid", kGlava + "|S:KAZNA|RO:9792116312314", {}},
    {"OnlyTheHeader", "K:PR|V:01|C:1",
     {"R: nedostaje obavezno polje", "N: nedostaje obavezno polje", "I: nedostaje obavezno polje",
      "SF: nedostaje obavezno polje"}},
    {"MissingAndWrongValues", "K:PR|V:01|C:1|N:SUD|I:RSD5000|SF:353|RO:9793116312314",
     {"R: nedostaje obavezno polje",
      "I: iznos se piše ciframa, sa decimalnim zarezom i najviše dve decimale (RSD5000,00)",
      "SF: šifra plaćanja ima 3 cifre, prva je 1 (gotovina) ili 2 (bezgotovinsko)",
      "RO: kontrolni broj poziva na broj nije ispravan"}},
    // A field out of its place is not also missing; a repeat is named once, and so is
    // what follows it.
    {"OrderRepeatUnknownTrailingBar",
     "K:PR|V:01|C:1|R:840000074332484318|N:SUD|SF:253|I:RSD0,00|SF:253|X:1|",
     {"I: polje mora stajati pre polja SF", "I: iznos mora biti veći od nule",
      "SF: polje se ponavlja", "posle polja SF stoji nepoznato polje X",
      "posle poslednjeg polja ne sme stajati |"}},
    {"ConstantsAndEmptyValues",
     "K:PT|V:1|C:1|R:840000074332484319|N:|I:RSD1,00|SF:253|S:",
     {"K: mora biti PR (nalog za uplatu)", "V: mora biti 01 (verzija)",
      "R: kontrolni broj računa nije ispravan", "N: obavezno polje nema vrednost",
      "S: polje bez vrednosti se izostavlja"}},
    // Something before the first field; the last field read without the line break
    // after it, which is named at the end.
    {"StartAndEnd", " K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253|S:KAZNA \r\n",
     {"na početku stoji nešto što nije polje OZNAKA:vrednost", "K: nedostaje obavezno polje",
      "na kraju ne sme stajati razmak ni prelom reda"}},
    {"EmptyParts", "|K:PR|V:01|C:1|R:840000074332484318||N:SUD|I:RSD1,00|SF:253|nešto",
     {"tekst ne sme početi znakom |", "posle polja R stoje dva | bez polja između njih",
      "posle polja SF stoji nešto što nije polje OZNAKA:vrednost"}},
    // Copied from a word processor: its quotes and a no-break space.
    {"WordProcessor",
     "K:PR|V:01|C:1|R:840000074332484318|N:SUD\r\n„KALNOR“|I:RSD1,00|SF:253|S:KAZNA\u00A0PO "
     "NALOGU",
     {"N: red 2, znak 1 ('„') nije dozvoljen, umesto njega piše se obični navodnik \"",
      "S: znak 6 (U+00A0, tvrdi razmak) nije dozvoljen"}},
    {"Empty", "", {"prazan tekst"}},
    {"OnlyLineBreaks", "\r\n", {"u tekstu su samo razmaci ili prelomi reda"}},
};

class Faults : public ::testing::TestWithParam<Greske> {};

TEST_P(Faults, EveryFaultInItsPlace) {
    const Greske& c = GetParam();
    Nalog n;
    std::vector<std::string> greske;
    for (const Greska& g : engine::ips::procitajSve(c.payload, n))
        greske.push_back(g.polje.empty() ? g.razlog : g.polje + ": " + g.razlog);
    EXPECT_EQ(greske, c.greske);
    // The one-fault reader answers with the first.
    const auto prva = engine::ips::procitaj(c.payload, n);
    ASSERT_EQ(prva.has_value(), !c.greske.empty());
    if (prva) EXPECT_EQ(prva->polje.empty() ? prva->razlog : prva->polje + ": " + prva->razlog,
                        c.greske.front());
}

INSTANTIATE_TEST_SUITE_P(Ips, Faults, ::testing::ValuesIn(kGreske),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
