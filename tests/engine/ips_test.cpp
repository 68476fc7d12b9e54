// IPS payloads of payment slips: built from a slip's parts and read back, the NBS's
// published example and a fine's slip among them; each refused part and each kind
// of malformed payload named with its field.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ips.h"

namespace {

using engine::ips::Greska;
using engine::ips::Nalog;

// The NBS's own example of a slip's payload.
const std::string kNbs =
    "K:PR|V:01|C:1|R:845000000040484987|N:JP EPS BEOGRAD\r\nBALKANSKA 13|I:RSD3596,13|"
    "P:MRĐO MAČKATOVIĆ\r\nŽUPSKA 13\r\nBEOGRAD 6|SF:189|S:UPLATA PO RAČUNU ZA EL. ENERGIJU|"
    "RO:97163220000111111111000";

Nalog nbsNalog() {
    Nalog n;
    n.racun = "845000000040484987";
    n.primalac = {"JP EPS BEOGRAD", "BALKANSKA 13"};
    n.iznos = "3596,13";
    n.platilac = {"MRĐO MAČKATOVIĆ", "ŽUPSKA 13", "BEOGRAD 6"};
    n.sifra = "189";
    n.svrha = "UPLATA PO RAČUNU ZA EL. ENERGIJU";
    n.poziv = "97163220000111111111000";
    return n;
}

// A fine's slip as the court's IT service gives it: the account and the reference as
// written on paper, the amount without decimals, the payment code by default.
Nalog kazna() {
    Nalog n;
    n.racun = "840-743324843-18";
    n.primalac = {"BUDŽET REPUBLIKE SRBIJE"};
    n.iznos = "5000";
    n.svrha = "UPLATA PO PREKRŠAJNOM NALOGU";
    n.poziv = "97-92-116312314";
    return n;
}
const std::string kKazna =
    "K:PR|V:01|C:1|R:840000074332484318|N:BUDŽET REPUBLIKE SRBIJE|I:RSD5000,00|SF:253|"
    "S:UPLATA PO PREKRŠAJNOM NALOGU|RO:9792116312314";

std::string times(const std::string& s, int n) {
    std::string out;
    while (n-- > 0) out += s;
    return out;
}

// Builder: a change to the fine's slip, and the payload or the field refused.
struct Gradnja {
    const char* name;
    std::function<void(Nalog&)> izmena;
    std::string payload;  // when built
    const char* polje;    // when refused
};

void PrintTo(const Gradnja& c, std::ostream* os) { *os << c.name; }

std::string kaznaSa(const std::string& staro, const std::string& novo) {
    std::string p = kKazna;
    return p.replace(p.find(staro), staro.size(), novo);
}

const Gradnja kGradnje[] = {
    {"Fine", [](Nalog&) {}, kKazna, nullptr},
    {"AccountFullForm", [](Nalog& n) { n.racun = "840-0000743324843-18"; }, kKazna, nullptr},
    {"AccountDigits", [](Nalog& n) { n.racun = "840000074332484318"; }, kKazna, nullptr},
    {"AmountPoint", [](Nalog& n) { n.iznos = "5000.5"; }, kaznaSa("5000,00", "5000,50"), nullptr},
    {"AmountLeadingZeros", [](Nalog& n) { n.iznos = "007,25"; }, kaznaSa("5000,00", "7,25"), nullptr},
    {"AmountBelowOne", [](Nalog& n) { n.iznos = "0,5"; }, kaznaSa("5000,00", "0,50"), nullptr},
    {"AmountLongest", [](Nalog& n) { n.iznos = "123456789012"; }, kaznaSa("5000,00", "123456789012,00"), nullptr},
    {"ReferenceDigits", [](Nalog& n) { n.poziv = "9792116312314"; }, kKazna, nullptr},
    // Every form the reference reader takes, the model left out or set apart by blanks.
    {"ReferenceWithoutModel", [](Nalog& n) { n.poziv = "92-116312314"; }, kKazna, nullptr},
    {"ReferenceBlanks", [](Nalog& n) { n.poziv = "97 92 116312314"; }, kKazna, nullptr},
    {"ReferenceAsPasted", [](Nalog& n) { n.poziv = "97-53-1163123426"; },
     kaznaSa("9792116312314", "97531163123426"), nullptr},
    {"ReferenceLongest", [](Nalog& n) { n.poziv = "97-05-123456789012345678901"; },
     kaznaSa("9792116312314", "9705123456789012345678901"), nullptr},
    {"AccountIban", [](Nalog& n) { n.racun = "RS35 8400 0007 4332 4843 18"; }, kKazna, nullptr},
    {"AccountBlanks", [](Nalog& n) { n.racun = "840 743324843 18"; }, kKazna, nullptr},
    {"NoReferenceNoPurpose", [](Nalog& n) { n.poziv.clear(); n.svrha.clear(); },
     kKazna.substr(0, kKazna.find("|S:")), nullptr},
    {"PayerLinesCrLf", [](Nalog& n) { n.platilac = {"PERA PERIĆ", "ULICA 1"}; },
     kaznaSa("|SF:", "|P:PERA PERIĆ\r\nULICA 1|SF:"), nullptr},
    {"PayerAccount", [](Nalog& n) { n.racunPlatioca = "160-12345-95"; },
     kaznaSa("|SF:", "|O:160000000001234595|SF:"), nullptr},
    // 70 characters, Cyrillic, in three lines (two line breaks counting one each).
    {"PayeeLongestCyrillic", [](Nalog& n) { n.primalac = {times("Ђ", 30), times("ш", 30), times("Џ", 8)}; },
     kaznaSa("BUDŽET REPUBLIKE SRBIJE", times("Ђ", 30) + "\r\n" + times("ш", 30) + "\r\n" + times("Џ", 8)), nullptr},
    {"PurposeLongest", [](Nalog& n) { n.svrha = times("Ž", 35); }, kaznaSa("UPLATA PO PREKRŠAJNOM NALOGU", times("Ž", 35)), nullptr},
    {"AllSigns", [](Nalog& n) { n.svrha = "!(/@}):[~#*;]$+<^%,=_\"&->`.?{'"; },
     kaznaSa("UPLATA PO PREKRŠAJNOM NALOGU", "!(/@}):[~#*;]$+<^%,=_\"&->`.?{'"), nullptr},

    {"AccountCheckWrong", [](Nalog& n) { n.racun = "840-743324843-19"; }, "", "R"},
    {"AccountOneDash", [](Nalog& n) { n.racun = "840-74332484318"; }, "", "R"},
    {"AccountMiddleTooLong", [](Nalog& n) { n.racun = "840-00000743324843-18"; }, "", "R"},
    {"AccountSeventeenDigits", [](Nalog& n) { n.racun = "84000007433248431"; }, "", "R"},
    {"PayerAccountWrong", [](Nalog& n) { n.racunPlatioca = "160-12345-96"; }, "", "O"},
    {"PayeeMissing", [](Nalog& n) { n.primalac.clear(); }, "", "N"},
    {"PayeeFourLines", [](Nalog& n) { n.primalac = {"A", "B", "C", "D"}; }, "", "N"},
    {"PayeeEmptyLine", [](Nalog& n) { n.primalac = {"A", "", "C"}; }, "", "N"},
    {"PayeeLineBreakInLine", [](Nalog& n) { n.primalac = {"A\nB"}; }, "", "N"},
    {"Payee71", [](Nalog& n) { n.primalac = {times("Ђ", 30), times("ш", 30), times("Џ", 9)}; }, "", "N"},
    {"PayeeBar", [](Nalog& n) { n.primalac = {"A|B"}; }, "", "N"},
    {"PayerForeignLetter", [](Nalog& n) { n.platilac = {"MÜLLER"}; }, "", "P"},
    {"PayerRussianLetter", [](Nalog& n) { n.platilac = {"Йован"}; }, "", "P"},
    {"PayerBadUtf8", [](Nalog& n) { n.platilac = {"A\xC5"}; }, "", "P"},
    {"AmountEmpty", [](Nalog& n) { n.iznos = ""; }, "", "I"},
    {"AmountZero", [](Nalog& n) { n.iznos = "0,00"; }, "", "I"},
    {"AmountThousands", [](Nalog& n) { n.iznos = "5.000,00"; }, "", "I"},
    // A decimal sign promises one or two decimals.
    {"AmountCommaOnly", [](Nalog& n) { n.iznos = "1025,"; }, "", "I"},
    {"AmountPointOnly", [](Nalog& n) { n.iznos = "5000."; }, "", "I"},
    {"AmountThreeDecimals", [](Nalog& n) { n.iznos = "1,234"; }, "", "I"},
    {"AmountNegative", [](Nalog& n) { n.iznos = "-5"; }, "", "I"},
    {"AmountTooLong", [](Nalog& n) { n.iznos = "1234567890123"; }, "", "I"},
    {"CodeNotCashOrCashless", [](Nalog& n) { n.sifra = "353"; }, "", "SF"},
    {"CodeTwoDigits", [](Nalog& n) { n.sifra = "25"; }, "", "SF"},
    {"Purpose36", [](Nalog& n) { n.svrha = times("Ž", 36); }, "", "S"},
    // The purpose ends the payload when there is no reference, and a payload never ends
    // with a blank; before the reference the blank is kept.
    {"PurposeEndsPayloadWithBlank", [](Nalog& n) { n.svrha = "KAZNA "; n.poziv.clear(); }, "", "S"},
    {"PurposeBlankBeforeReference", [](Nalog& n) { n.svrha = "KAZNA "; },
     kaznaSa("UPLATA PO PREKRŠAJNOM NALOGU", "KAZNA "), nullptr},
    {"PurposeTwoLines", [](Nalog& n) { n.svrha = "A\r\nB"; }, "", "S"},
    {"ReferenceCheckWrong", [](Nalog& n) { n.poziv = "97-92-116312315"; }, "", "RO"},
    {"ReferenceOtherModel", [](Nalog& n) { n.poziv = "11-92-116312314"; }, "", "RO"},
    {"ReferenceLetter", [](Nalog& n) { n.poziv = "97-92-11631231A"; }, "", "RO"},
    {"ReferenceTooLong", [](Nalog& n) { n.poziv = "97-" + std::string(24, '1'); }, "", "RO"},
    {"ReferenceWithoutNumber", [](Nalog& n) { n.poziv = "97-98"; }, "", "RO"},
    // A payload's reference of another model is read, but the builder composes model 97.
    {"ReferenceModel00", [](Nalog& n) { n.poziv = "001234"; }, "", "RO"},
    {"AccountIbanCheckWrong", [](Nalog& n) { n.racun = "RS36 8400 0007 4332 4843 18"; }, "", "R"},
};

class Builder : public ::testing::TestWithParam<Gradnja> {};

TEST_P(Builder, PayloadOrField) {
    const Gradnja& c = GetParam();
    Nalog n = kazna();
    c.izmena(n);
    std::string out = "prefix";
    const auto g = engine::ips::sastavi(n, out);
    if (c.polje) {
        ASSERT_TRUE(g) << out;
        EXPECT_EQ(g->polje, c.polje) << g->razlog;
        EXPECT_FALSE(g->razlog.empty());
        EXPECT_EQ(out, "prefix");  // nothing half-written
        return;
    }
    ASSERT_FALSE(g) << g->polje << ": " << g->razlog;
    EXPECT_EQ(out, "prefix" + c.payload);
    // What is built reads back as valid.
    Nalog procitan;
    const auto r = engine::ips::procitaj(c.payload, procitan);
    EXPECT_FALSE(r) << r->polje << ": " << r->razlog;
}

INSTANTIATE_TEST_SUITE_P(Ips, Builder, ::testing::ValuesIn(kGradnje),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ips, NbsExampleBuiltAndRead) {
    std::string out;
    ASSERT_FALSE(engine::ips::sastavi(nbsNalog(), out));
    EXPECT_EQ(out, kNbs);

    Nalog n;
    ASSERT_FALSE(engine::ips::procitaj(kNbs, n));
    const Nalog e = nbsNalog();
    EXPECT_EQ(n.racun, e.racun);
    EXPECT_EQ(n.primalac, e.primalac);
    EXPECT_EQ(n.iznos, e.iznos);
    EXPECT_EQ(n.platilac, e.platilac);
    EXPECT_EQ(n.sifra, e.sifra);
    EXPECT_EQ(n.svrha, e.svrha);
    EXPECT_EQ(n.poziv, e.poziv);
    EXPECT_TRUE(n.racunPlatioca.empty());
}

// Reader: a payload, and the field named in its error ("" for the payload as a whole)
// or nullptr when it is valid.
struct Citanje {
    const char* name;
    std::string payload;
    const char* polje;
};

void PrintTo(const Citanje& c, std::ostream* os) { *os << c.name; }

const Citanje kCitanja[] = {
    {"Nbs", kNbs, nullptr},
    {"Fine", kKazna, nullptr},
    {"LineFeedAlone", kaznaSa("BUDŽET REPUBLIKE SRBIJE", "BUDŽET\nREPUBLIKE SRBIJE"), nullptr},
    {"AmountWithoutDecimals", kaznaSa("5000,00", "1025,"), nullptr},
    {"ShortestAmount", kaznaSa("5000,00", "1,"), nullptr},
    {"RequiredOnly", "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253", nullptr},
    // Other models: "00" for none, dashes between digits, 25 characters at most.
    {"ReferenceModel00", kaznaSa("9792116312314", "001234"), nullptr},
    {"ReferenceModel11Dashes", kaznaSa("9792116312314", "11-0123-4567-89"), nullptr},
    {"ReferenceOtherModel25", kaznaSa("9792116312314", "11" + std::string(23, '1')), nullptr},
    {"Reference97Longest", kaznaSa("9792116312314", "9705123456789012345678901"), nullptr},

    {"Empty", "", ""},
    {"TrailingBar", kKazna + "|", ""},
    {"TrailingSpace", kKazna.substr(0, kKazna.find("|RO:")) + " ", ""},
    {"TrailingLineBreak", kKazna + "\r\n", ""},
    {"SomethingBefore", " " + kKazna, ""},
    {"NotAField", kaznaSa("|SF:", "|X|SF:"), ""},
    {"UnknownTag", kaznaSa("|SF:", "|X:1|SF:"), ""},
    {"WrongOrder", kaznaSa("|I:RSD5000,00|SF:253|", "|SF:253|I:RSD5000,00|"), "I"},
    {"Repeated", kaznaSa("|SF:253|", "|SF:253|SF:253|"), "SF"},
    {"MissingCode", kaznaSa("|SF:253", ""), "SF"},
    {"MissingPayee", kaznaSa("|N:BUDŽET REPUBLIKE SRBIJE", ""), "N"},
    {"MissingKind", kKazna.substr(5), "K"},
    {"OtherKind", kaznaSa("K:PR", "K:PT"), "K"},
    {"OtherVersion", kaznaSa("V:01", "V:1"), "V"},
    {"OtherCharset", kaznaSa("C:1", "C:2"), "C"},
    {"EmptyPurpose", kaznaSa("|S:UPLATA PO PREKRŠAJNOM NALOGU", "|S:"), "S"},
    {"Purpose36", kaznaSa("UPLATA PO PREKRŠAJNOM NALOGU", "UPLATA PO PREKRŠAJNOM NALOGU 1234567"), "S"},
    {"PurposeLineBreak", kaznaSa("UPLATA PO", "UPLATA\r\nPO"), "S"},
    {"Payee71Cyrillic", kaznaSa("BUDŽET REPUBLIKE SRBIJE", times("Ж", 71)), "N"},
    {"PayeeFourLines", kaznaSa("BUDŽET REPUBLIKE SRBIJE", "A\r\nB\r\nC\r\nD"), "N"},
    {"PayeeLoneCarriageReturn", kaznaSa("BUDŽET REPUBLIKE", "BUDŽET\rREPUBLIKE"), "N"},
    {"AccountCheckWrong", kaznaSa("840000074332484318", "840000074332484319"), "R"},
    {"AccountWithDashes", kaznaSa("840000074332484318", "840-0000743324843-18"), "R"},
    {"AmountWithoutComma", kaznaSa("5000,00", "5000"), "I"},
    {"AmountPoint", kaznaSa("5000,00", "5000.00"), "I"},
    {"AmountWithoutCurrency", kaznaSa("RSD5000,00", "5000,00"), "I"},
    {"AmountZero", kaznaSa("5000,00", "0,00"), "I"},
    {"AmountTooLong", kaznaSa("5000,00", "1234567890123,00"), "I"},
    {"ReferenceDash", kaznaSa("9792116312314", "97-92-116312314"), "RO"},
    {"ReferenceCheckWrong", kaznaSa("9792116312314", "9793116312314"), "RO"},
    {"Reference26", kaznaSa("9792116312314", "97" + std::string(24, '0')), "RO"},
    {"ReferenceOtherModel26", kaznaSa("9792116312314", "11" + std::string(24, '1')), "RO"},
    {"ReferenceLetter", kaznaSa("9792116312314", "11ABC123"), "RO"},
    {"ReferenceModelOnly", kaznaSa("9792116312314", "00"), "RO"},
    {"ReferenceOneDigit", kaznaSa("9792116312314", "1"), "RO"},
    {"ReferenceTrailingDash", kaznaSa("9792116312314", "11-0123-"), "RO"},
    {"ReferenceTwoDashes", kaznaSa("9792116312314", "11-0123--4567"), "RO"},
    {"Reference97WithoutNumber", kaznaSa("9792116312314", "9798"), "RO"},
    // "01" and "99" leave 1 by 97 as well, but are never check digits.
    {"ReferenceCheck01", kaznaSa("9792116312314", "970197"), "RO"},
    {"ReferenceCheck99", kaznaSa("9792116312314", "979932"), "RO"},
};

class Reader : public ::testing::TestWithParam<Citanje> {};

TEST_P(Reader, ValidOrField) {
    const Citanje& c = GetParam();
    Nalog n;
    const auto g = engine::ips::procitaj(c.payload, n);
    if (!c.polje) {
        EXPECT_FALSE(g) << g->polje << ": " << g->razlog;
        return;
    }
    ASSERT_TRUE(g);
    EXPECT_EQ(g->polje, c.polje) << g->razlog;
    EXPECT_FALSE(g->razlog.empty());
}

INSTANTIATE_TEST_SUITE_P(Ips, Reader, ::testing::ValuesIn(kCitanja),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ips, ReasonsSayWhatIsWrong) {
    const auto razlog = [](Nalog n) {
        std::string out;
        const auto g = engine::ips::sastavi(n, out);
        return g ? g->polje + ": " + g->razlog : out;
    };
    Nalog n = kazna();
    n.primalac = {"SUD", "A|B"};
    EXPECT_EQ(razlog(n), "N: red 2, znak 2 ('|') nije dozvoljen");
    n = kazna();
    n.svrha = "UPLATA\tKAZNE";
    EXPECT_EQ(razlog(n), "S: znak 7 (U+0009, tabulator) nije dozvoljen");
    n = kazna();
    n.racun = "840-743324843-19";
    EXPECT_EQ(razlog(n), "R: kontrolni broj računa nije ispravan");
    n = kazna();
    n.racun = "DE89 3704 0044 0532 0130 00";
    EXPECT_EQ(razlog(n), "R: prima se samo srpski IBAN (RS…), ne DE…");
    // The amount: its thousands set apart in any of the ways a text brings them, and a
    // decimal sign without decimals.
    const std::string hiljade = "I: iznos se piše bez razdvajanja hiljada (npr. 5000,00)";
    const std::string pravilo = "I: iznos se piše ciframa, po želji sa decimalnim zarezom ili "
                                "tačkom i jednom ili dve decimale";
    for (const auto& [iznos, ocekivano] :
         std::initializer_list<std::pair<const char*, std::string>>{
             {"5.000,00", hiljade}, {"5,000.00", hiljade}, {"1.000.000", hiljade},
             {"5 000", hiljade}, {"5\u00A0000,50", hiljade}, {"5'000", hiljade},
             {"5000.", pravilo}, {"1025,", pravilo}, {"5.000", pravilo}, {"-5", pravilo},
             {"5000,-", pravilo}, {" 5000", pravilo}}) {
        n = kazna();
        n.iznos = iznos;
        EXPECT_EQ(razlog(n), ocekivano) << iznos;
    }
    n = kazna();
    n.svrha = "KAZNA \u201EA\u201C";
    EXPECT_EQ(razlog(n), "S: znak 7 ('\u201E') nije dozvoljen, umesto njega piše se obični "
                         "navodnik \"");
    n = kazna();
    n.poziv = "11\u20130123";
    EXPECT_EQ(razlog(n), "RO: poziv na broj: znak 3 ('\u2013') nije dozvoljen, umesto njega "
                         "piše se obična crtica -");
    n = kazna();
    n.poziv = "001234";
    EXPECT_EQ(razlog(n), "RO: sastavlja se samo poziv na broj po modelu 97");

    Nalog procitan;
    const auto g = engine::ips::procitaj(kaznaSa("9792116312314", "97-92-116312314"), procitan);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->razlog, "poziv na broj po modelu 97 se piše samo ciframa, bez crtica");
}

// The parts handed back for the printed slip are those the payload was written from:
// the reference's box is the code's RO after its model, however the reference was
// typed, and so is every other box.
TEST(Ips, PartsAreWhatThePayloadSays) {
    const struct {
        const char* typed;
        const char* kontrolni;
        const char* broj;
    } kPozivi[] = {
        {"97-92-116312314", "92", "116312314"}, {"92-116312314", "92", "116312314"},
        {"97 92 116312314", "92", "116312314"}, {"9792116312314", "92", "116312314"},
        // Check digits 97 and the number 65, the model left out: not model 97 and 65.
        {"9765", "97", "65"},
        {"97-65", "97", "65"},
    };
    for (const auto& c : kPozivi) {
        Nalog n = kazna();
        n.poziv = c.typed;
        n.platilac = {"PERA PERIĆ", "ULICA 1"};
        n.racunPlatioca = "160-12345-95";
        std::string payload;
        engine::ips::Delovi d;
        ASSERT_FALSE(engine::ips::sastavi(n, payload, d)) << c.typed;
        EXPECT_EQ(d.model, "97") << c.typed;
        EXPECT_EQ(d.kontrolni, c.kontrolni) << c.typed;
        EXPECT_EQ(d.broj, c.broj) << c.typed;
        const std::string ro = payload.substr(payload.find("|RO:") + 4);
        EXPECT_EQ(ro, d.model + d.kontrolni + d.broj) << c.typed;
        Nalog procitan;
        ASSERT_FALSE(engine::ips::procitaj(payload, procitan)) << payload;
        EXPECT_EQ(procitan.poziv, ro);
        EXPECT_EQ(procitan.racun, d.racun);
        EXPECT_EQ(procitan.iznos, d.iznos);
        EXPECT_EQ(procitan.racunPlatioca, d.racunPlatioca);
        EXPECT_EQ(procitan.primalac, d.primalac);
        EXPECT_EQ(procitan.platilac, d.platilac);
        EXPECT_EQ(procitan.sifra, d.sifra);
        EXPECT_EQ(procitan.svrha, d.svrha);
    }
    Nalog n = kazna();
    n.racun = "RS35 8400 0007 4332 4843 18";
    std::string payload;
    engine::ips::Delovi d;
    ASSERT_FALSE(engine::ips::sastavi(n, payload, d));
    EXPECT_EQ(d.racun, "840000074332484318");
    EXPECT_EQ(d.racunCrtice, "840-0000743324843-18");
    EXPECT_EQ(d.iznos, "5000,00");

    // Refused: the parts and the payload stay as they were; no reference, no parts of it.
    n.poziv = "97-93-116312314";
    EXPECT_TRUE(engine::ips::sastavi(n, payload, d));
    EXPECT_EQ(d.broj, "116312314");
    n.poziv.clear();
    ASSERT_FALSE(engine::ips::sastavi(n, payload, d));
    EXPECT_TRUE(d.model.empty() && d.kontrolni.empty() && d.broj.empty());
}

// One field checked by itself fails as the slip fails with it, for the same reason;
// the other fields of a slip refused for one pass by themselves.
TEST(Ips, OneFieldCheckedAsTheSlip) {
    for (const Gradnja& c : kGradnje) {
        Nalog n = kazna();
        c.izmena(n);
        std::string out;
        const auto g = engine::ips::sastavi(n, out);
        for (const engine::ips::Polje& p : engine::ips::kPolja) {
            const auto jedno = engine::ips::proveri(p.oznaka, n);
            if (g && g->polje == p.oznaka) {
                ASSERT_TRUE(jedno) << c.name;
                EXPECT_EQ(jedno->razlog, g->razlog) << c.name;
            } else {
                EXPECT_FALSE(jedno) << c.name << " " << p.oznaka << ": " << jedno->razlog;
            }
        }
    }
    EXPECT_EQ(engine::ips::polje("SF")->naziv, "Šifra plaćanja");
    EXPECT_EQ(engine::ips::polje("X"), nullptr);
}

}  // namespace

namespace {

// Serbian Latin for the text fields: the pairs of letters, in capitals within a word in
// capitals; everything that is not Cyrillic kept.
TEST(Ips, Latinica) {
    EXPECT_EQ(engine::ips::latinica("Љиљана Њиric, Џеј Ђорђе Ћирић Жижа Чача Шишко"),
              "Ljiljana Njiric, Džej Đorđe Ćirić Žiža Čača Šiško");
    EXPECT_EQ(engine::ips::latinica("ЉУБИЦА ЊЕГОШ ЏЕП Љ"), "LJUBICA NJEGOŠ DŽEP Lj");
    EXPECT_EQ(engine::ips::latinica("SUD 1, Йо \xC5"), "SUD 1, Йo \xC5");
}

}  // namespace
