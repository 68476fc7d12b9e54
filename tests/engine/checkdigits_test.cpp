// Check-digit rules: the worked examples, the limits of the 64-bit
// conversion, lengths, and the text each conversion error quotes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/checkdigits.h"

namespace {

using Rule = std::function<void(std::u16string)>;


// One row for racunmodul: the text, the two check digits expected and a name that becomes the
// test's name.
struct CheckDigits {
    const char* name;
    std::u16string body;
    std::u16string expected;
};

// Each expectation is 98 minus the dash-free body with "00" appended, modulo 97. For "1234":
// 123400 mod 97 is 16, and 98 − 16 gives "82". For "95": 9500 mod 97 is 91, so 7 is written as
// "07". An empty or all-zero body gives 98. "Limit" with "00" appended is 9223372036854775800,
// just under the largest 64-bit value; one more in the last digit fails (see kFailures).
const CheckDigits kCheckDigits[] = {
    {"Example", u"1234", u"82"},
    {"DashesRemoved", u"12-34", u"82"},
    {"DashesAnywhere", u"-1-2-3-4-", u"82"},
    {"LeadingZeros", u"0001234", u"82"},
    {"LeadingZeroInResult", u"95", u"07"},
    {"FiveDigits", u"12345", u"20"},
    {"Empty", u"", u"98"},
    {"DashesOnly", u"---", u"98"},
    {"ZerosOnly", u"0000", u"98"},
    {"Smallest", u"32", u"02"},
    {"SixteenDigits", u"9999999999999999", u"12"},
    {"Limit", u"92233720368547758", u"27"},
    {"LimitWithLeadingZeros", u"00000092233720368547758", u"27"},
    {"LeadingBlanksSkipped", u"   1234", u"82"},
};

// Google Test prints a parameter through PrintTo, so a failure names the row instead of dumping
// its bytes.
void PrintTo(const CheckDigits& c, std::ostream* os) { *os << c.name; }

class Racunmodul : public ::testing::TestWithParam<CheckDigits> {};

TEST_P(Racunmodul, CheckDigits) {
    EXPECT_EQ(engine::racunmodul(GetParam().body), GetParam().expected);
}

// The row name becomes the test name, so names must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, Racunmodul, ::testing::ValuesIn(kCheckDigits),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule is a plain function pointer, so each engine rule listed must take a const u16string
// reference and return bool.
struct Verdict {
    const char* name;
    bool (*rule)(const std::u16string&);
    std::u16string text;
    bool expected;
};

// mod97 takes the first two dash-free characters as check digits and the rest as the body:
// "20-12345" holds, because racunmodul("12345") is "20". "98" alone holds because an empty body
// gives 98. kbzr recomputes the last two of 18 digits from the first 16. For the JMBG example,
// 7·8+6·10+5·12+4·4+3·6+2·8 is 226, 226 mod 11 is 6, and 11 − 6 gives the check digit 5. In the
// PIB rule, "000000003" leaves 8 after its eight steps, and 11 − 8 gives 3.
const Verdict kVerdicts[] = {
    // Model-97 reference, check digits first, no length test.
    {"Mod97Example", engine::mod97, u"20-12345", true},
    {"Mod97WithoutDash", engine::mod97, u"2012345", true},
    {"Mod97WrongDigits", engine::mod97, u"21-12345", false},
    {"Mod97LeadingZeroDigits", engine::mod97, u"07-95", true},
    {"Mod97CheckDigitsAlone", engine::mod97, u"98", true},
    {"Mod97CheckDigitsAndDash", engine::mod97, u"98-", true},
    {"Mod97OtherDigitsAlone", engine::mod97, u"97", false},
    {"Mod97SingleDigit", engine::mod97, u"5", false},
    {"Mod97FifteenDigitBody", engine::mod97, u"62-123456789012345", true},
    {"Mod97LimitBody", engine::mod97, u"27-92233720368547758", true},
    // Accepted by ISO 7064 (remainder 1), rejected by recomputing.
    {"Mod97Iso01For98", engine::mod97, u"01-97", false},
    {"Mod97Iso00For97", engine::mod97, u"00-65", false},
    {"Mod97Iso99For02", engine::mod97, u"99-32", false},

    // Bank account, 18 digits once the dashes are gone, check digits last.
    {"KbzrExample", engine::kbzr, u"999-0000000001234-38", true},
    {"KbzrWrongDigits", engine::kbzr, u"999-0000000001234-39", false},
    {"KbzrWithoutDashes", engine::kbzr, u"999000000000123438", true},
    {"KbzrZerosWith00", engine::kbzr, u"000-0000000000000-00", false},
    {"KbzrZerosWith98", engine::kbzr, u"000-0000000000000-98", true},
    {"KbzrShort", engine::kbzr, u"999-1234-38", false},
    {"KbzrEmpty", engine::kbzr, u"", false},
    {"Kbzr17", engine::kbzr, u"99900000000012343", false},
    {"Kbzr19", engine::kbzr, u"9990000000001234380", false},
    {"Kbzr17WithLetters", engine::kbzr, u"abc-defghijklmnop-q", false},

    // JMBG, exactly 13 characters, "-" included.
    {"JmbgExample", engine::jmbg, u"1234567890125", true},
    {"JmbgWrong", engine::jmbg, u"1234567890123", false},
    {"JmbgRemainder1", engine::jmbg, u"1234567890010", true},
    {"JmbgRemainder0", engine::jmbg, u"1234567890060", true},
    {"JmbgZeros", engine::jmbg, u"0000000000000", true},
    {"JmbgDated", engine::jmbg, u"0101990710008", true},
    {"JmbgEmpty", engine::jmbg, u"", false},
    {"Jmbg12", engine::jmbg, u"123456789012", false},
    {"Jmbg14", engine::jmbg, u"12345678901250", false},
    {"Jmbg14WithDash", engine::jmbg, u"123456-7890125", false},

    // PIB, exactly 9 characters, ISO 7064 MOD 11,10.
    {"PibZerosThen3", engine::kbpib, u"000000003", true},
    {"PibZeros", engine::kbpib, u"000000000", false},
    {"PibEndsAt10", engine::kbpib, u"000000011", true},
    {"PibCheck10Is0", engine::kbpib, u"000000020", true},
    {"PibTypical", engine::kbpib, u"100000024", true},
    {"PibTypical2", engine::kbpib, u"123456788", true},
    {"PibTypicalWrong", engine::kbpib, u"123456789", false},
    {"PibEmpty", engine::kbpib, u"", false},
    {"Pib8", engine::kbpib, u"00000003", false},
    {"Pib10", engine::kbpib, u"0000000003", false},
};

void PrintTo(const Verdict& c, std::ostream* os) { *os << c.name; }

class Verification : public ::testing::TestWithParam<Verdict> {};

TEST_P(Verification, Answer) {
    EXPECT_EQ(GetParam().rule(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, Verification, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// A rule that must throw, and the exact text its conversion error quotes.
struct Failure {
    const char* name;
    Rule rule;
    std::u16string text;
    std::u16string quoted;  // the text the conversion error names
};

// Each wrapper drops the rule's result, so rules returning a string and rules returning bool fit
// one column.
const Rule kRacunmodul = [](std::u16string t) { engine::racunmodul(std::move(t)); };
const Rule kMod97 = [](std::u16string t) { engine::mod97(std::move(t)); };
const Rule kKbzr = [](std::u16string t) { engine::kbzr(std::move(t)); };
const Rule kJmbg = [](std::u16string t) { engine::jmbg(std::move(t)); };
const Rule kKbpib = [](std::u16string t) { engine::kbpib(std::move(t)); };

// The quoted text is the part that was converted. For a body this means dashes removed and "00"
// appended ("12-a4" becomes "12a400"). For a check part or a single character it is that text
// alone. A body is converted before its check digits, so "xx-y" quotes "y00". An empty mod97 text
// passes the body ("00") and fails on the empty check part. JMBG and PIB convert characters one by
// one from the left, so the first bad one is quoted.
const Failure kFailures[] = {
    {"RacunmodulAboveLimit", kRacunmodul, u"92233720368547759", u"9223372036854775900"},
    {"RacunmodulAboveLimitWithDash", kRacunmodul, u"9-2233720368547759", u"9223372036854775900"},
    {"RacunmodulBlankAfterDigits", kRacunmodul, u"1234 ", u"1234 00"},
    {"RacunmodulBlankBetween", kRacunmodul, u"12 34", u"12 3400"},
    {"RacunmodulLetter", kRacunmodul, u"12-a4", u"12a400"},
    {"RacunmodulPlusAfterDash", kRacunmodul, u"1-+2", u"1+200"},

    {"Mod97Empty", kMod97, u"", u""},
    {"Mod97DashesOnly", kMod97, u"---", u""},
    {"Mod97BadBody", kMod97, u"20-1234x", u"1234x00"},
    {"Mod97BodyAboveLimit", kMod97, u"27-92233720368547759", u"9223372036854775900"},
    {"Mod97BadCheckDigits", kMod97, u"2x-12345", u"2x"},
    {"Mod97ShortBadCheckDigits", kMod97, u"x", u"x"},
    {"Mod97BodyReportedFirst", kMod97, u"xx-y", u"y00"},

    {"KbzrLetterInFirst16", kKbzr, u"999-000000000a234-38", u"999000000000a23400"},
    {"KbzrBlankInFirst16", kKbzr, u"999-00000000 1234-38", u"99900000000 123400"},
    {"KbzrBadControlPart", kKbzr, u"999-0000000001234-3x", u"3x"},
    {"KbzrFirst16ReportedFirst", kKbzr, u"x99-0000000001234-yy", u"x99000000000123400"},

    {"JmbgFirstCharacter", kJmbg, u"a234567890125", u"a"},
    {"JmbgLastCharacter", kJmbg, u"123456789012x", u"x"},
    {"JmbgDash", kJmbg, u"123456-789012", u"-"},
    {"JmbgFirstNonDigitReported", kJmbg, u"12345+7890a25", u"+"},
    {"JmbgBlank", kJmbg, u" 234567890125", u" "},
    {"JmbgNonAsciiDigit", kJmbg, u"123456789012\u0665", u"\u0665"},

    {"PibLetterInLoop", kKbpib, u"0000000a3", u"a"},
    {"PibLoopBeforeCheckCharacter", kKbpib, u"a0000000x", u"a"},
    {"PibLetterLast", kKbpib, u"00000000x", u"x"},
    {"PibDash", kKbpib, u"0000-0003", u"-"},
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

class ConversionFailure : public ::testing::TestWithParam<Failure> {};

// Returning without a throw fails the row; the message wraps the quoted text in two apostrophes on
// each side.
TEST_P(ConversionFailure, QuotesTheConvertedText) {
    try {
        GetParam().rule(GetParam().text);
        ADD_FAILURE() << "no conversion error";
    } catch (const engine::EConvertError& e) {
        EXPECT_EQ(e.message(), u"''" + GetParam().quoted + u"'' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ConversionFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mod97, EmptyTextQuotesFourApostrophes) {
    try {
        engine::mod97(u"");
        FAIL();
    } catch (const engine::EConvertError& e) {
        // what() gives the same message as a narrow string; for an empty text the wrapping leaves
        // four apostrophes in a row.
        EXPECT_STREQ(e.what(), "'''' is not a valid integer value");
    }
}

// Every body racunmodul protects verifies with mod97 and, at 16 digits, with
// kbzr; and any other pair of check digits is refused.
TEST(Rules, ComputedCheckDigitsVerify) {
    // The bodies include 16-digit ones for kbzr and the 17-digit limit whose "00" extension just
    // fits in 64 bits.
    for (const std::u16string body :
         {u"1234", u"0", u"32", u"1600000000012345", u"2411", u"9999999999999999", u"0000000000000001", u"92233720368547758"}) {
        const std::u16string k = engine::racunmodul(body);
        EXPECT_TRUE(engine::mod97(k + u"-" + body)) << ::testing::PrintToString(body);
        // All 100 two-digit pairs are tried, written without a dash. Only the computed pair may
        // pass, so a match by chance modulo 97 would be caught.
        for (int other = 0; other < 100; ++other) {
            const std::u16string c{static_cast<char16_t>(u'0' + other / 10),
                                   static_cast<char16_t>(u'0' + other % 10)};
            if (c != k) EXPECT_FALSE(engine::mod97(c + body)) << ::testing::PrintToString(c + body);
        }
        // Only a 16-digit body with its check digits makes the 18 digits kbzr requires.
        if (body.size() == 16) EXPECT_TRUE(engine::kbzr(body + k)) << ::testing::PrintToString(body);
    }
}

}  // namespace
