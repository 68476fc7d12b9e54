// The encodings of the offices' tables: both code pages converted byte for byte as
// glibc's iconv converts them, and a text's encoding told from its bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/kodiranje.h"

#if defined(__GLIBC__)
#include <iconv.h>
#endif

namespace {

using engine::kodiranje::Kodiranje;
using engine::kodiranje::Procena;

std::string uUtf8(std::string_view bajtovi, Kodiranje k, std::size_t* prvi = nullptr) {
    std::string out;
    const std::size_t p = engine::kodiranje::uUtf8(bajtovi, k, out);
    if (prvi) *prvi = p;
    return out;
}

#if defined(__GLIBC__)
// Every byte of the upper half as iconv has it: its character, or refused.
TEST(CodePages, EveryByteAsIconv) {
    for (const Kodiranje k : {Kodiranje::Windows1250, Kodiranje::Windows1251}) {
        const std::string ime(engine::kodiranje::ime(k));
        iconv_t cd = iconv_open("UTF-8", ime.c_str());
        ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << ime;
        for (int b = 0x80; b <= 0xFF; ++b) {
            char in[1] = {static_cast<char>(b)}, out[8] = {};
            char* pin = in;
            char* pout = out;
            std::size_t nin = 1, nout = sizeof out;
            const bool ima = iconv(cd, &pin, &nin, &pout, &nout) != static_cast<std::size_t>(-1);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            std::size_t prvi = 0;
            const std::string nas = uUtf8(std::string(1, static_cast<char>(b)), k, &prvi);
            if (ima) {
                EXPECT_EQ(nas, std::string(out, pout)) << ime << " byte " << b;
                EXPECT_EQ(prvi, std::string::npos) << ime << " byte " << b;
            } else {
                EXPECT_EQ(nas, "\uFFFD") << ime << " byte " << b;
                EXPECT_EQ(prvi, 0u) << ime << " byte " << b;
                EXPECT_EQ(engine::kodiranje::znak(k, static_cast<unsigned char>(b)), 0);
            }
        }
        iconv_close(cd);
    }
}
#endif

TEST(CodePages, TextConvertedAndTheFirstByteWithoutACharacter) {
    std::size_t prvi = 0;
    EXPECT_EQ(uUtf8("\xC8" "a\xE8" "ak, \x8A" "abac", Kodiranje::Windows1250, &prvi), "Čačak, Šabac");
    EXPECT_EQ(prvi, std::string::npos);
    EXPECT_EQ(uUtf8("\xD1\xF3\xE4 \x80\x8A\x8C\x8E\x8F\xA3", Kodiranje::Windows1251), "Суд ЂЉЊЋЏЈ");
    EXPECT_EQ(uUtf8("a\x98" "b\x81", Kodiranje::Windows1250, &prvi), "a\uFFFDb\uFFFD");
    EXPECT_EQ(prvi, 1u);
    EXPECT_EQ(uUtf8("ž\xFF" "a\xC4", Kodiranje::Utf8, &prvi), "ž\uFFFDa\uFFFD");
    EXPECT_EQ(prvi, 2u);
}

TEST(CodePages, Names) {
    EXPECT_EQ(engine::kodiranje::izImena("Windows-1250"), Kodiranje::Windows1250);
    EXPECT_EQ(engine::kodiranje::izImena("UTF-8"), Kodiranje::Utf8);
    EXPECT_EQ(engine::kodiranje::izImena("windows-1251"), Kodiranje::Windows1251);
    EXPECT_EQ(engine::kodiranje::izImena("cp1250"), std::nullopt);
    EXPECT_EQ(engine::kodiranje::izImena("utf-8 "), std::nullopt);
}

struct Slucaj {
    const char* ime;
    std::string bajtovi;
    Procena procena;
};

void PrintTo(const Slucaj& s, std::ostream* os) { *os << s.ime; }

class Told : public ::testing::TestWithParam<Slucaj> {};

TEST_P(Told, FromTheBytes) { EXPECT_EQ(engine::kodiranje::proceni(GetParam().bajtovi), GetParam().procena); }

const Slucaj kSlucajevi[] = {
    {"Ascii", "racun;primalac\n840-743324843-18;SUD\n", Procena::Ascii},
    {"Utf8", "Petrović;Đorđe;Суд\n", Procena::Utf8},
    // A stray byte among many well-formed characters: UTF-8 still, the row refused.
    {"Utf8WithAStrayByte", "Petrović;Đorđe;Šabac;Niš\n\xE8;x\n", Procena::Utf8},
    // Latin letters with diacritics within words: Windows-1250.
    {"Latin1250", "Ra\xE8un;Primalac\nPetrovi\xE6;\x8A" "abac;\xD0or\xF0" "e\n", Procena::Windows1250},
    {"Capitals1250", "\xC8" "A\xC8" "AK;NI\x8A\n", Procena::Windows1250},
    // Words of Cyrillic letters only, the Serbian ones among them: Windows-1251.
    {"Cyrillic1251", "\xD1\xF3\xE4;\x80\xCE\xD0\x80\xC5 \x8A\xD3\xC1\xC8\x8E\n", Procena::Windows1251},
    // A byte Windows-1250 lacks.
    {"ByteOnlyIn1251", "\x81\n", Procena::Windows1251},
    // A single letter says nothing: "č" alone in 1250 is "и" in 1251.
    {"SingleLetter", "a;\xE8;b\n", Procena::Neodredjeno},
    {"AsManyEach", "Petrovi\xE6 \xD1\xF3\xE4\n", Procena::Neodredjeno},
};

INSTANTIATE_TEST_SUITE_P(Encodings, Told, ::testing::ValuesIn(kSlucajevi),
                         [](const auto& info) { return std::string(info.param.ime); });

}  // namespace
