// The mask language: prefixes, complete texts, the longest text, and the filter that
// text assigned by the program goes through.

#include <gtest/gtest.h>

#include <string>

#include "engine/fields.h"
#include "engine/maskmodel.h"

namespace {

using engine::MaskModel;

// Widens each byte to one char16_t; every text in these tests is plain ASCII, so the conversion
// keeps each character as it is.
std::u16string u(const char* s) {
    std::u16string r;
    while (*s) r.push_back(static_cast<char16_t>(*s++));
    return r;
}

// Keeps only the low byte of each UTF-16 unit; it is used to hold the masks as narrow strings and
// to compare filter results readably.
std::string a(std::u16string_view s) { return std::string(s.begin(), s.end()); }

// The rows below store pointers to these strings, so they are namespace-scope objects defined
// before the parameter lists that take their addresses.
const std::string kJmbg = a(engine::kMaskaJmbg);
const std::string kPib = a(engine::kMaskaPib);
const std::string kAccount = a(engine::kMaskaRacun);
const std::string kReference = a(engine::kMaskaPoziv);
const std::string kCase = a(engine::kMaskaPredmet);
const std::string kYear = a(engine::kMaskaGodina);
const std::string kFree = a(engine::kMaskaBroj);

// Builds a model from a narrow mask by widening it back, so every model comes from exactly the
// mask the engine defines.
MaskModel model(const std::string& mask) { return MaskModel(u(mask.c_str())); }

// One text against one mask: prefix means the text can still be extended to a complete one,
// complete means it matches the whole mask.
struct Row {
    const std::string* mask;
    const char* text;
    bool prefix;
    bool complete;
};

class Texts : public testing::TestWithParam<Row> {};

// The two predicates are checked separately; in every row a complete text is also a prefix, while
// many prefixes are not complete.
TEST_P(Texts, PrefixAndComplete) {
    const Row& row = GetParam();
    const MaskModel m = model(*row.mask);
    EXPECT_EQ(m.isPrefix(u(row.text)), row.prefix) << row.text;
    EXPECT_EQ(m.isComplete(u(row.text)), row.complete) << row.text;
}

// Account rows show the middle part may be empty ("123--45" complete) while the last part is
// exactly two digits ("123-45678-9" only a prefix, "123--456" neither); reference rows show the
// dash may stand only right after the two check digits ("921-" refused).
INSTANTIATE_TEST_SUITE_P(
    Masks, Texts,
    testing::Values(
        // JMBG: exactly 13 digits.
        Row{&kJmbg, "", true, false}, Row{&kJmbg, "010199071000", true, false},
        Row{&kJmbg, "0101990710006", true, true}, Row{&kJmbg, "01019907100061", false, false},
        Row{&kJmbg, "01019a", false, false}, Row{&kJmbg, "0101 9", false, false},
        Row{&kJmbg, "-", false, false},
        // PIB: exactly 9 digits.
        Row{&kPib, "10000000", true, false}, Row{&kPib, "100000001", true, true},
        Row{&kPib, "1000000012", false, false},
        // Account: 3 digits, "-", 0 to 13 digits, "-", 2 digits.
        Row{&kAccount, "123", true, false}, Row{&kAccount, "1234", false, false},
        Row{&kAccount, "12-", false, false}, Row{&kAccount, "123-", true, false},
        Row{&kAccount, "123--", true, false}, Row{&kAccount, "123--45", true, true},
        Row{&kAccount, "123--456", false, false}, Row{&kAccount, "123-45", true, false},
        Row{&kAccount, "123-45678-90", true, true}, Row{&kAccount, "123-45678-9", true, false},
        Row{&kAccount, "123-0000000045678-90", true, true},
        Row{&kAccount, "123-00000000456781", false, false},
        Row{&kAccount, "123-0000000045678", true, false},
        Row{&kAccount, "123-45-67-", false, false}, Row{&kAccount, "000-", true, false},
        // Reference: 2 digits, an optional "-", then 0 to 15 digits.
        Row{&kReference, "9", true, false}, Row{&kReference, "98", true, true},
        Row{&kReference, "92-", true, true}, Row{&kReference, "92-1234567890", true, true},
        Row{&kReference, "921234567890", true, true}, Row{&kReference, "9-", false, false},
        Row{&kReference, "-", false, false}, Row{&kReference, "92--", false, false},
        Row{&kReference, "921-", false, false},
        Row{&kReference, "92-123456789012345", true, true},
        Row{&kReference, "92-1234567890123456", false, false},
        Row{&kReference, "92123456789012345", true, true},
        Row{&kReference, "921234567890123456", false, false},
        Row{&kReference, "92 1", false, false},
        // Optional digits: every digit string up to the count is complete.
        Row{&kCase, "", true, true}, Row{&kCase, "00250", true, true},
        Row{&kCase, "002501", false, false}, Row{&kYear, "9", true, true},
        Row{&kYear, "091", false, false}, Row{&kYear, "-", false, false},
        Row{&kFree, "00000000000000000000", true, true},
        Row{&kFree, "000000000000000000001", false, false}));

// The longest text the mask admits: account 3 + 1 + 13 + 1 + 2 = 20, reference 2 + 1 + 15 = 18.
TEST(MaskModel, MaxLength) {
    EXPECT_EQ(model(kJmbg).maxLength(), 13u);
    EXPECT_EQ(model(kPib).maxLength(), 9u);
    EXPECT_EQ(model(kAccount).maxLength(), 20u);
    EXPECT_EQ(model(kReference).maxLength(), 18u);
    EXPECT_EQ(model(kCase).maxLength(), 5u);
    EXPECT_EQ(model(kYear).maxLength(), 2u);
    EXPECT_EQ(model(kFree).maxLength(), 20u);
}

// A default-constructed model has no items: only the empty text is complete, no non-empty text is
// a prefix, and filter drops every character.
TEST(MaskModel, EmptyMaskAdmitsOnlyTheEmptyText) {
    const MaskModel m;
    EXPECT_TRUE(m.isComplete(u""));
    EXPECT_FALSE(m.isPrefix(u"1"));
    EXPECT_EQ(m.filter(u"12"), u"");
}

// A text assigned by the program and what the filter keeps of it.
struct FilterRow {
    const std::string* mask;
    const char* assigned;
    const char* kept;
};

class Filter : public testing::TestWithParam<FilterRow> {};

TEST_P(Filter, KeepsWhatCanFollow) {
    const FilterRow& row = GetParam();
    EXPECT_EQ(a(model(*row.mask).filter(u(row.assigned))), row.kept) << row.assigned;
}

// Trace of "7-0000000000000-7": "7" is kept, the dash cannot follow one digit and is skipped, two
// zeros fill the bank part to "700", the remaining zeros cannot follow it, then the dash and the
// last "7" give "700-7".
INSTANTIATE_TEST_SUITE_P(
    Masks, Filter,
    testing::Values(
        // The texts the account field's exit handler builds.
        FilterRow{&kAccount, "-0000000000000-", "000-"},
        FilterRow{&kAccount, "7-0000000000000-7", "700-7"},
        FilterRow{&kAccount, "16-0000000000000-16", "160-16"},
        FilterRow{&kAccount, "160-0000000000000-60", "160-0000000000000-60"},
        FilterRow{&kAccount, "160-0000000000000-01", "160-0000000000000-01"},
        FilterRow{&kAccount, "000-0000000000000-00", "000-0000000000000-00"},
        FilterRow{&kAccount, "123-0000000045678-90", "123-0000000045678-90"},
        FilterRow{&kAccount, "", ""},
        FilterRow{&kAccount, "12345", "123"},
        FilterRow{&kAccount, "123-45-678", "123-45-67"},
        // Other masks: what cannot follow is skipped, the next character tried.
        FilterRow{&kJmbg, "0101-990 7100069", "0101990710006"},
        FilterRow{&kJmbg, "abc", ""},
        FilterRow{&kPib, "10000000123", "100000001"},
        FilterRow{&kReference, "-92-12-34", "92-1234"},
        FilterRow{&kReference, "9-2", "92"},
        FilterRow{&kCase, "00000", "00000"},
        FilterRow{&kYear, "2014", "20"},
        FilterRow{&kFree, "00000000000000000000", "00000000000000000000"}));

// The position counts characters of the input and is mapped to how many of them were kept: the
// first four leave "123", so 3; the first seven add the dash, so 4; a position past the end
// becomes the kept length, 6.
TEST(MaskModel, FilterMapsAPosition) {
    const MaskModel m = model(kAccount);
    // "123456-78" with the position after "1234": 4 and beyond cannot follow "123".
    std::size_t at = 4;
    EXPECT_EQ(a(m.filter(u"123456-78", &at)), "123-78");
    EXPECT_EQ(at, 3u);
    at = 7;  // after "-"
    m.filter(u"123456-78", &at);
    EXPECT_EQ(at, 4u);
    at = 99;
    m.filter(u"123456-78", &at);
    EXPECT_EQ(at, 6u);
}

// The mask reads: a digit, an optional group of a digit and a dash, a literal "(" and "x"; the
// group goes in whole or not at all, so after "12" only "-" may follow, and the longest text is 1
// + 2 + 1 + 1 = 5.
TEST(MaskModel, GroupsOfSeveralItemsAndEscapes) {
    // Not used by the program's fields, but the language allows them.
    const MaskModel m(u"\\d(\\d-)?\\(x");
    EXPECT_TRUE(m.isComplete(u"1(x"));
    EXPECT_TRUE(m.isComplete(u"12-(x"));
    EXPECT_FALSE(m.isPrefix(u"12("));
    EXPECT_TRUE(m.isPrefix(u"12-"));
    EXPECT_EQ(m.maxLength(), 5u);
}

}  // namespace
