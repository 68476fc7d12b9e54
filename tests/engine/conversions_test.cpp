// Text to integer conversions: what they accept, what they reject, and the
// message of the error they raise.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/conversions.h"

namespace {

// One case that both conversions must accept: its name, the text, and the value expected from each
// width; int64 holds every expected value in the table.
struct Accepted {
    const char* name;
    std::u16string text;
    std::int64_t value;
};

// One case that both conversions must refuse with EConvertError: its name and the text that gets
// quoted back in the message.
struct Rejected {
    const char* name;
    std::u16string text;
};

// Turns each case's name into the test's suffix, such as Conversions/BothWidthsAccept.Value/Zero;
// gtest needs these names to be unique within a suite and made of letters, digits or underscores.
const auto nameOf = [](const auto& info) { return std::string(info.param.name); };

// Texts both widths accept, with the same value.
const Accepted kBoth[] = {
    {"Zero", u"0", 0},
    {"Digits", u"1234", 1234},
    {"LeadingBlanks", u"   42", 42},
    {"Plus", u"+7", 7},
    {"Minus", u"-7", -7},
    {"BlanksThenSign", u"  -15", -15},
    {"MinusZero", u"-0", 0},
    {"LeadingZeros", u"00000000000000000000000000000099", 99},
    {"Int32Max", u"2147483647", 2147483647},
    {"Int32Min", u"-2147483648", -2147483647 - 1},
    {"Int32MaxLeadingZeros", u"+0000000000002147483647", 2147483647},
};

// Texts both widths reject.
const Rejected kNeither[] = {
    {"Empty", u""},
    {"BlanksOnly", u"   "},
    {"PlusAlone", u"+"},
    {"MinusAlone", u"-"},
    {"BlanksThenSign", u"  -"},
    {"TwoSigns", u"+-1"},
    {"DoubleMinus", u"--1"},
    {"BlankAfterSign", u"- 1"},
    {"BlankAfterDigits", u"12 "},
    {"BlankBetweenDigits", u"1 2"},
    {"SignAfterDigits", u"12-"},
    {"Letter", u"12a"},
    {"Dot", u"1.0"},
    {"Tab", u"\t1"},
    {"NoBreakSpace", u"\u00A01"},
    {"IdeographicSpace", u"\u30001"},
    {"ArabicIndicDigit", u"\u0661"},
    {"FullwidthDigit", u"\uFF11"},
    {"HexDollar", u"$1F"},
    {"HexZeroX", u"0x1F"},
    {"HexX", u"x1F"},
    {"Int64AboveMax", u"9223372036854775808"},
    {"Int64BelowMin", u"-9223372036854775809"},
    {"Huge", u"99999999999999999999999999"},
};

// Lets gtest print a failing case by its name rather than by the raw bytes of the struct.
void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Rejected& c, std::ostream* os) { *os << c.name; }

class BothWidthsAccept : public ::testing::TestWithParam<Accepted> {};

TEST_P(BothWidthsAccept, Value) {
    EXPECT_EQ(engine::StrToInt64(GetParam().text), GetParam().value);
    EXPECT_EQ(engine::StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Conversions, BothWidthsAccept, ::testing::ValuesIn(kBoth), nameOf);

class Rejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(Rejects, WithTheWholeTextQuoted) {
    // The message wraps the whole text in two apostrophes on each side; for "12a" it is ''12a'' is
    // not a valid integer value.
    const std::u16string expected = u"''" + GetParam().text + u"'' is not a valid integer value";
    // Each text is tried at both widths, and SCOPED_TRACE tags any failure with the width that
    // produced it.
    for (int width : {64, 32}) {
        SCOPED_TRACE(width);
        try {
            if (width == 64)
                engine::StrToInt64(GetParam().text);
            else
                engine::StrToInt(GetParam().text);
            // Reached only when neither conversion threw; an exception of another type skips the
            // catch below and fails the test as uncaught.
            ADD_FAILURE() << "accepted";
        } catch (const engine::EConvertError& e) {
            EXPECT_EQ(e.message(), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Conversions, Rejects, ::testing::ValuesIn(kNeither), nameOf);

// Both int64 bounds are accepted, with or without leading zeros and a sign; values one past the
// 32-bit bounds still fit here.
TEST(Conversions, LimitsOfTheWideConversion) {
    EXPECT_EQ(engine::StrToInt64(u"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(engine::StrToInt64(u"-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(engine::StrToInt64(u" +0009223372036854775807"), INT64_MAX);
    EXPECT_EQ(engine::StrToInt64(u"-0009223372036854775808"), INT64_MIN);
    EXPECT_EQ(engine::StrToInt64(u"2147483648"), 2147483648LL);
    EXPECT_EQ(engine::StrToInt64(u"-2147483649"), -2147483649LL);
}

// 4294967296 is 2^32, so a conversion that wrapped modulo 2^32 would return 0; the throw shows the
// narrow width checks its range instead.
TEST(Conversions, TheNarrowConversionStopsAtItsOwnLimits) {
    EXPECT_THROW(engine::StrToInt(u"2147483648"), engine::EConvertError);
    EXPECT_THROW(engine::StrToInt(u"-2147483649"), engine::EConvertError);
    EXPECT_THROW(engine::StrToInt(u"0004294967296"), engine::EConvertError);
}

TEST(ConversionError, WhatIsTheMessageInUtf8) {
    const engine::EConvertError plain(u"12a");
    EXPECT_STREQ(plain.what(), "''12a'' is not a valid integer value");

    // Latin letters of Serbian, a character outside the BMP, and an unpaired
    // surrogate, which has no UTF-8 form and is replaced.
    const engine::EConvertError wide(u"\u0161\u010D\U0001F600\xD800x");
    EXPECT_STREQ(wide.what(),
                 "''\xC5\xA1\xC4\x8D\xF0\x9F\x98\x80\xEF\xBF\xBDx'' is not a valid integer value");
    // message() keeps the UTF-16 text as given, unpaired surrogate included; only what()
    // substitutes it.
    EXPECT_EQ(wide.message(), u"''\u0161\u010D\U0001F600\xD800x'' is not a valid integer value");
}

// Catching by std::exception shows that EConvertError derives from it; for the empty text, what()
// holds four apostrophes in a row.
TEST(ConversionError, IsAStdException) {
    try {
        engine::StrToInt(u"");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'''' is not a valid integer value");
    }
}

}  // namespace
