// The readers of numbers as data brings them: a table of the forms each kind takes
// and refuses, with the canonical form or the reason; the verdicts against the check
// rules of the windows on random numbers; and references composed, then read back in
// every form they are written in.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "engine/checkdigits.h"
#include "engine/oblici.h"

namespace {

using engine::oblici::Broj;

struct Oblik {
    Broj (*citac)(std::string_view);
    const char* tekst;
    const char* oblik;   // canonical form, or nullptr when refused
    bool ispravan;       // when read
    const char* razlog;  // when refused
};

void PrintTo(const Oblik& c, std::ostream* os) { *os << '"' << c.tekst << '"'; }

using engine::oblici::jmbg;
using engine::oblici::pib;
using engine::oblici::poziv;
using engine::oblici::racun;
using engine::oblici::slobodan;

const Oblik kOblici[] = {
    {jmbg, "0101990710008", "0101990710008", true, nullptr},
    {jmbg, "010199-0710008", "0101990710008", true, nullptr},
    {jmbg, "010199 071000 8", "0101990710008", true, nullptr},
    {jmbg, "1234567890123", "1234567890123", false, nullptr},
    {jmbg, "010199071000", nullptr, false, "JMBG ima 13 cifara (ovde: 12)"},
    {jmbg, "", nullptr, false, "JMBG ima 13 cifara (ovde: 0)"},
    {jmbg, "12a4567890125", nullptr, false, "JMBG: znak 3 ('a') nije dozvoljen"},
    {jmbg, "-0101990710008", nullptr, false, "JMBG: znak 1 ('-') nije dozvoljen"},
    {jmbg, "010199--0710008", nullptr, false, "JMBG: znak 8 ('-') nije dozvoljen"},
    {jmbg, "1234\xFF" "567890125", nullptr, false, "JMBG: znak 5 nije ispravan UTF-8"},
    // As copied from web pages, PDFs and word processors: blanks and tabs at the ends,
    // no-break spaces wherever a blank is read; a tab between groups, a zero-width
    // space or half of a no-break space still refused, counted in characters.
    {jmbg, " 0101990710008 ", "0101990710008", true, nullptr},
    {jmbg, "\t0101990710008\t", "0101990710008", true, nullptr},
    {jmbg, "\u00A0010199\u00A0071000\u202F8\u2007", "0101990710008", true, nullptr},
    {jmbg, " \u00A0 010199 \u00A0 0710008", "0101990710008", true, nullptr},
    {jmbg, "   ", nullptr, false, "JMBG ima 13 cifara (ovde: 0)"},
    {jmbg, " 12a4567890125", nullptr, false, "JMBG: znak 4 ('a') nije dozvoljen"},
    {jmbg, "010199\u00A007100a8", nullptr, false, "JMBG: znak 13 ('a') nije dozvoljen"},
    {jmbg, "010199\t0710008", nullptr, false, "JMBG: znak 7 (U+0009, tabulator) nije dozvoljen"},
    {jmbg, "010199\u200B0710008", nullptr, false,
     "JMBG: znak 7 (U+200B, razmak nulte širine) nije dozvoljen"},
    {jmbg, "0101990710008\xC2", nullptr, false, "JMBG: znak 14 nije ispravan UTF-8"},
    {jmbg, "0101990710008\xA0", nullptr, false, "JMBG: znak 14 nije ispravan UTF-8"},
    {jmbg, "010199\u20130710008", nullptr, false,
     "JMBG: znak 7 ('\u2013') nije dozvoljen, umesto njega piše se obična crtica -"},

    {pib, "100000024", "100000024", true, nullptr},
    {pib, "RS100000024", "100000024", true, nullptr},
    {pib, "100 000 024", "100000024", true, nullptr},
    {pib, "000000000", "000000000", false, nullptr},
    {pib, "RS 100000024", nullptr, false, "PIB: znak 3 (' ') nije dozvoljen"},
    {pib, "rs100000024", "100000024", true, nullptr},
    {pib, " RS100000024\t", "100000024", true, nullptr},
    {pib, "\u00A0rs 100 000 024", nullptr, false, "PIB: znak 4 (' ') nije dozvoljen"},
    {pib, "1000000241", nullptr, false, "PIB ima 9 cifara (ovde: 10)"},

    {racun, "845000000040484987", "845-0000000404849-87", true, nullptr},
    {racun, "845-0000000404849-87", "845-0000000404849-87", true, nullptr},
    {racun, "845-404849-87", "845-0000000404849-87", true, nullptr},
    {racun, "845 404849 87", "845-0000000404849-87", true, nullptr},
    {racun, "845  0000000404849  87", "845-0000000404849-87", true, nullptr},
    {racun, "RS35845000000040484987", "845-0000000404849-87", true, nullptr},
    {racun, "RS35 8450 0000 0040 4849 87", "845-0000000404849-87", true, nullptr},
    {racun, "845-0000000404849-88", "845-0000000404849-88", false, nullptr},
    {racun, "rs35 8450 0000 0040 4849 87", "845-0000000404849-87", true, nullptr},
    {racun, "RS35845000000040484987 ", "845-0000000404849-87", true, nullptr},
    {racun, " 845-404849-87", "845-0000000404849-87", true, nullptr},
    {racun, "\t845-0000000404849-87\u00A0", "845-0000000404849-87", true, nullptr},
    {racun, " 845000000040484987", "845-0000000404849-87", true, nullptr},
    {racun, "845\u00A0404849\u00A087", "845-0000000404849-87", true, nullptr},
    {racun, "RS35\u00A08450\u202F0000\u00A00040 4849\u00A087", "845-0000000404849-87", true, nullptr},
    {racun, "DE89 3704 0044 0532 0130 00", nullptr, false, "prima se samo srpski IBAN (RS…), ne DE…"},
    {racun, " 845\u00A0404849/87", nullptr, false, "račun: znak 12 ('/') nije dozvoljen"},
    {racun, "123--45", "123-0000000000000-45", false, nullptr},
    {racun, "RS36845000000040484987", nullptr, false, "kontrolni broj IBAN-a nije ispravan"},
    {racun, "RS3584500000004048498", nullptr, false,
     "IBAN ima RS, 2 kontrolne cifre i 18 cifara računa"},
    {racun, "RS35-845000000040484987", nullptr, false, "IBAN: znak 5 ('-') nije dozvoljen"},
    {racun, "845/404849/87", nullptr, false, "račun: znak 4 ('/') nije dozvoljen"},
    {racun, "1601234567", nullptr, false,
     "račun se piše 000-0000000000000-00 (srednji deo može biti kraći, crtice ili razmaci "
     "između delova), kao 18 cifara ili kao IBAN RS35…"},
    {racun, "160-12345678901234-67", nullptr, false, "račun se piše"},
    {racun, "840-74332484318", nullptr, false, "račun se piše"},

    {poziv, "97-53-1163123426", "97-53-1163123426", true, nullptr},
    {poziv, "97 53 1163123426", "97-53-1163123426", true, nullptr},
    {poziv, "97531163123426", "97-53-1163123426", true, nullptr},
    {poziv, "53-1163123426", "97-53-1163123426", true, nullptr},
    {poziv, "531163123426", "97-53-1163123426", true, nullptr},
    {poziv, "97163220000111111111000", "97-16-3220000111111111000", true, nullptr},
    {poziv, "97-05-123456789012345678901", "97-05-123456789012345678901", true, nullptr},
    {poziv, "20-12345", "97-20-12345", true, nullptr},
    {poziv, " 97-53-1163123426\t", "97-53-1163123426", true, nullptr},
    {poziv, "97\u00A053\u00A01163123426 ", "97-53-1163123426", true, nullptr},
    {poziv, "\u202F53-1163123426", "97-53-1163123426", true, nullptr},
    {poziv, "21-12345", "97-21-12345", false, nullptr},
    {poziv, "07-95", "97-07-95", true, nullptr},
    // Digits that begin with 97: the reading whose check digits hold, the model's when
    // both do; when neither, without the model unless the 97 stands apart.
    {poziv, "97921234567890", "97-92-1234567890", true, nullptr},
    {poziv, "97-921234567890", "97-92-1234567890", true, nullptr},
    {poziv, "9710056", "97-97-10056", true, nullptr},
    {poziv, "9797065", "97-97-065", true, nullptr},
    {poziv, "9710000", "97-97-10000", false, nullptr},
    {poziv, "97-10000", "97-10-000", false, nullptr},
    {poziv, "", nullptr, false, "poziv na broj nema cifara"},
    {poziv, "9", nullptr, false, "poziv na broj počinje kontrolnim brojem od dve cifre"},
    {poziv, "98", nullptr, false, "poziv na broj nema broja posle kontrolnog broja"},
    {poziv, "97-05-1234567890123456789012", nullptr, false,
     "poziv na broj ima najviše 21 cifru posle kontrolnog broja"},
    {poziv, "97-92-11631231A", nullptr, false, "poziv na broj: znak 15 ('A') nije dozvoljen"},
    {poziv, "97-92-116312314-", nullptr, false, "poziv na broj: znak 16 ('-') nije dozvoljen"},

    {slobodan, "1234567890", "97-921234567890", true, nullptr},
    {slobodan, "123456789012345678901", "97-05123456789012345678901", true, nullptr},
    {slobodan, "1234567890123456789012", nullptr, false, "broj ima najviše 21 cifru"},
    {slobodan, "", nullptr, false, "broj nema cifara"},
    {slobodan, "12-34", nullptr, false, "broj: znak 3 ('-') nije dozvoljen"},
};

class Forms : public ::testing::TestWithParam<Oblik> {};

TEST_P(Forms, CanonicalOrReason) {
    const Oblik& c = GetParam();
    const Broj b = c.citac(c.tekst);
    if (c.oblik) {
        ASSERT_TRUE(b) << b.greska;
        EXPECT_EQ(b.oblik(), c.oblik);
        EXPECT_EQ(b.ispravan, c.ispravan);
        return;
    }
    ASSERT_FALSE(b) << b.oblik();
    EXPECT_TRUE(b.oblik().empty());
    EXPECT_EQ(b.greska.substr(0, std::string_view(c.razlog).size()), c.razlog);
}

INSTANTIATE_TEST_SUITE_P(Oblici, Forms, ::testing::ValuesIn(kOblici));

std::string cifre(std::mt19937& r, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + r() % 10);
    return s;
}

// `s` with a dash or blanks put between some of its digits.
std::string razdvojeno(std::mt19937& r, const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && r() % 4 == 0) out += r() % 2 ? "-" : "  ";
        out += s[i];
    }
    return out;
}

bool pravilo(bool (*rule)(const std::u16string&), const std::string& s) {
    return rule(std::u16string(s.begin(), s.end()));
}

// The verdicts are the windows' rules', whatever separates the digits (an account's
// parts only).
TEST(Oblici, VerdictsAsTheRules) {
    std::mt19937 r(24);
    for (int i = 0; i < 20000; ++i) {
        const std::string j = cifre(r, 13), p = cifre(r, 9), z = cifre(r, 18);
        const Broj bj = jmbg(razdvojeno(r, j)), bp = pib(razdvojeno(r, p)),
                   bz = racun(r() % 2 ? z : z.substr(0, 3) + " " + z.substr(3, 13) + "-" + z.substr(16));
        ASSERT_EQ(bj.oblik(), j);
        ASSERT_EQ(bj.ispravan, pravilo(engine::jmbg, j)) << j;
        ASSERT_EQ(bp.oblik(), p);
        ASSERT_EQ(bp.ispravan, pravilo(engine::kbpib, p)) << p;
        ASSERT_EQ(bz.ispravan, pravilo(engine::kbzr, z)) << z;
        ASSERT_EQ(bz.oblik(), z.substr(0, 3) + '-' + z.substr(3, 13) + '-' + z.substr(16));
        // The window's form of a reference: check digits, a dash, up to 15 digits.
        const std::string kb = cifre(r, 2) + '-' + cifre(r, 1 + r() % 15);
        if (kb[0] == '9' && kb[1] == '7') continue;  // perhaps read with the model
        ASSERT_EQ(poziv(kb).ispravan, pravilo(engine::mod97, kb)) << kb;
    }
}

// A reference composed of any number reads back as itself in every form it is
// written in: as composed, with the model set apart, without the model, in blanks.
TEST(Oblici, ComposedReferencesReadBack) {
    std::mt19937 r(97);
    for (int i = 0; i < 20000; ++i) {
        const std::string broj = cifre(r, 1 + r() % engine::oblici::kCifaraPoziva);
        const Broj s = slobodan(broj);
        ASSERT_TRUE(s) << broj;
        const std::string kb(s.oblik().substr(3, 2));
        const std::string pun = "97-" + kb + '-' + broj;
        for (const std::string& t : {std::string(s.oblik()), pun, "97" + kb + broj,
                                     "97 " + kb + ' ' + broj, razdvojeno(r, "97" + kb + broj)}) {
            const Broj b = poziv(t);
            ASSERT_EQ(b.oblik(), pun) << t;
            ASSERT_TRUE(b.ispravan) << t;
        }
        // Without the model, 97 as check digits may read the other way.
        if (kb != "97") ASSERT_EQ(poziv(kb + '-' + broj).oblik(), pun);
        ASSERT_EQ(engine::oblici::kontrolniBroj(broj), std::stoi(kb));
    }
}

// The check value of any number of digits, against the remainder taken digit by digit.
TEST(Oblici, CheckValueAnyLength) {
    std::mt19937 r(7064);
    for (int i = 0; i < 20000; ++i) {
        const std::string broj = cifre(r, 1 + r() % 40);
        int ostatak = 0;
        for (const char c : broj + "00") ostatak = (ostatak * 10 + (c - '0')) % 97;
        ASSERT_EQ(engine::oblici::kontrolniBroj(broj), 98 - ostatak) << broj;
    }
}

}  // namespace
