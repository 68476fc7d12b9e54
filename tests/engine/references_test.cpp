// Widening and the three ways of composing a reference: the calculation and
// verification windows' worked examples, and the corners where the texts are too
// short or too long for their width.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/checkdigits.h"
#include "engine/references.h"
#include "engine/widening.h"

namespace {

// One worked example: the name the test is reported under, a deferred call that composes the text,
// and the text that call must return.
struct Case {
    const char* name;
    // The call sits in a lambda so it runs inside its own test; an exception then fails only that
    // case instead of stopping the array's construction.
    std::function<std::u16string()> compute;
    std::u16string expected;
};

// Lets gtest name a failing parameter by its name; without it, gtest would have to print the
// struct's bytes, since a std::function has no printer of its own.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using engine::brojnula;
using engine::kDun;
using engine::kSarovik;
using engine::pozivOdeljenje;
using engine::pozivSlobodan;
using engine::pozivSud;
using engine::prosiriRacun;

// Widening pads on the left with zeros or keeps the rightmost digits, so "1234567" at width 5
// gives "34567". An account has its middle widened to 13 digits; without dashes, the first three
// digits and the last two are split off, so "1601234567" gives 160, 0000000012345 and 67.
const Case kCases[] = {
    {"WidenShort", [] { return brojnula(u"123", 5); }, u"00123"},
    {"WidenExact", [] { return brojnula(u"00250", 5); }, u"00250"},
    {"WidenLongKeepsRight", [] { return brojnula(u"1234567", 5); }, u"34567"},
    {"WidenEmpty", [] { return brojnula(u"", 5); }, u"00000"},
    {"WidenYear", [] { return brojnula(u"9", 2); }, u"09"},

    {"AccountShortMiddle", [] { return prosiriRacun(u"123-45678-90"); }, u"123-0000000045678-90"},
    {"AccountNoMiddle", [] { return prosiriRacun(u"123--45"); }, u"123-0000000000000-45"},
    {"Account19", [] { return prosiriRacun(u"123-456789012345-67"); }, u"123-0456789012345-67"},
    {"Account20Unchanged", [] { return prosiriRacun(u"123-4567890123456-78"); },
     u"123-4567890123456-78"},
    {"AccountWithoutDashes", [] { return prosiriRacun(u"1601234567"); }, u"160-0000000012345-67"},
    // Fewer than five digits: bank and control part share characters.
    {"AccountFourDigits", [] { return prosiriRacun(u"1234"); }, u"123-0000000000000-34"},
    {"AccountTwoDigits", [] { return prosiriRacun(u"12"); }, u"12-0000000000000-12"},
    {"AccountOneDigit", [] { return prosiriRacun(u"1"); }, u"1-0000000000000-1"},
    {"AccountEmpty", [] { return prosiriRacun(u""); }, u"-0000000000000-"},

    {"CourtJudge3", [] { return pozivSud(3, u"00123", u"14"); }, u"97-92-116312314"},
    {"CourtJudge11", [] { return pozivSud(11, u"04567", u"09"); }, u"97-20-11611456709"},
    {"CourtJudge10", [] { return pozivSud(10, u"00250", u"13"); }, u"97-89-1161025013"},
    {"CourtCheckDigitsBelow10", [] { return pozivSud(3, u"00005", u"14"); }, u"97-04-1163514"},
    {"CourtCaseOfZerosDropsOut", [] { return pozivSud(7, u"00000", u"14"); }, u"97-29-116714"},
    {"CourtEmptyCase", [] { return pozivSud(7, u"", u"14"); }, u"97-29-116714"},
    // Judge 1 with case 2345 and judge 12 with case 345 share a body.
    {"CourtSameBody1", [] { return pozivSud(1, u"02345", u"14"); }, u"97-49-1161234514"},
    {"CourtSameBody12", [] { return pozivSud(12, u"00345", u"14"); }, u"97-49-1161234514"},

    {"DepartmentSarovik", [] { return pozivOdeljenje(kSarovik, u"00123", u"14"); },
     u"97-80-026000012314"},
    {"DepartmentDun", [] { return pozivOdeljenje(kDun, u"00123", u"14"); }, u"97-68-0270012314"},
    {"DepartmentDunShortCase", [] { return pozivOdeljenje(kDun, u"7", u"05"); },
     u"97-72-0270000705"},

    {"FreeExample", [] { return pozivSlobodan(u"1234567890"); }, u"97-921234567890"},
    {"FreeLeadingZerosKept", [] { return pozivSlobodan(u"0001234567890"); },
     u"97-920001234567890"},
    {"FreeEmpty", [] { return pozivSlobodan(u""); }, u"97-98"},
    {"FreeLimit", [] { return pozivSlobodan(u"92233720368547758"); }, u"97-2792233720368547758"},
    {"FreeTwentyDigits", [] { return pozivSlobodan(u"00000000000000000001"); },
     u"97-9500000000000000000001"},
};

// Holds no state; it only binds the parameter type for TEST_P.
class Composition : public ::testing::TestWithParam<Case> {};

TEST_P(Composition, Text) { EXPECT_EQ(GetParam().compute(), GetParam().expected); }

// Each instance takes its Case's name, so names must stay unique and use only letters, digits and
// underscores, or gtest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Engine, Composition, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The input is one above the FreeLimit case's input. The message quotes it with two zeros after
// it, inside doubled quotes.
TEST(Composition, FreeNumberTooLargeQuotesItWithZeros) {
    try {
        pozivSlobodan(u"92233720368547759");
        // Runs only when no exception was thrown; FAIL() also returns from the test.
        FAIL() << "no conversion error";
    } catch (const engine::EConvertError& e) {
        // An exception of any other type passes this catch, and gtest reports it as an uncaught
        // exception.
        EXPECT_EQ(e.message(), u"''9223372036854775900'' is not a valid integer value");
    }
}

}  // namespace
