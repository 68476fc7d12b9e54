// kontrolni-broj-cli run as a clerk's script runs it: a command line, standard input,
// and what comes out on standard output with the exit status. The worked examples of
// the windows, each kind of bad line, the CSV tables and the usage errors.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/cli/run.h"

namespace {

using clitest::Result;
using clitest::run;

struct Case {
    const char* name;
    const char* args;
    std::string input;
    std::string out;
    int status;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr const char* kObliciRacuna =
    "račun se piše 000-0000000000000-00 (srednji deo može biti kraći, crtice ili razmaci "
    "između delova), kao 18 cifara ili kao IBAN RS35…";

const Case kCases[] = {
    // Worked examples of the rules, as arguments.
    {"JmbgExamples", "proveri jmbg 1234567890125 1234567890123 1234567890010 1234567890060 0000000000000", "",
     "1234567890125\tispravan\n1234567890123\tneispravan\n1234567890010\tispravan\n"
     "1234567890060\tispravan\n0000000000000\tispravan\n",
     1},
    {"AllCorrectIsZero", "proveri jmbg 0101990710008 1234567890125", "",
     "0101990710008\tispravan\n1234567890125\tispravan\n", 0},
    {"PibExamples", "proveri pib 000000003 000000000 000000011 000000020", "",
     "000000003\tispravan\n000000000\tneispravan\n000000011\tispravan\n000000020\tispravan\n", 1},
    {"AccountExamples", "proveri racun 999-0000000001234-38 999-0000000001234-39 000-0000000000000-98", "",
     "999-0000000001234-38\tispravan\n999-0000000001234-39\tneispravan\n"
     "000-0000000000000-98\tispravan\n",
     1},
    // Typed short, an account is checked and shown in its full form.
    {"AccountWidened", "proveri racun 123-45678-90 123--45 123-456789012345-67", "",
     "123-0000000045678-90\tneispravan\n123-0000000000000-45\tneispravan\n"
     "123-0456789012345-67\tneispravan\n",
     1},
    {"AccountWidenedCorrect", "proveri racun 999-1234-38", "", "999-0000000001234-38\tispravan\n", 0},
    // A reference is answered in its full form, the model first.
    {"ReferenceExamples", "proveri kb 20-12345 2012345 21-12345 07-95", "",
     "97-20-12345\tispravan\n97-20-12345\tispravan\n97-21-12345\tneispravan\n97-07-95\tispravan\n", 1},

    // Numbers as banks, slips and the program write them.
    {"AccountForms", "proveri racun 845000000040484987 '845 404849 87' RS35845000000040484987 'RS35 8450 0000 0040 4849 87'", "",
     "845-0000000404849-87\tispravan\n845-0000000404849-87\tispravan\n845-0000000404849-87\tispravan\n"
     "845-0000000404849-87\tispravan\n",
     0},
    {"ReferenceForms", "proveri kb 97-53-1163123426 '97 53 1163123426' 97531163123426 531163123426 97163220000111111111000", "",
     "97-53-1163123426\tispravan\n97-53-1163123426\tispravan\n97-53-1163123426\tispravan\n"
     "97-53-1163123426\tispravan\n97-16-3220000111111111000\tispravan\n",
     0},
    {"JmbgForms", "proveri jmbg 010199-0710008 '010199 071000 8' '0101  990710008'", "",
     "0101990710008\tispravan\n0101990710008\tispravan\n0101990710008\tispravan\n", 0},
    {"PibForms", "proveri pib RS100000024 '100 000 024' 100-000-024", "",
     "100000024\tispravan\n100000024\tispravan\n100000024\tispravan\n", 0},

    // Lines from standard input, with each kind of bad line among good ones.
    {"RefusedCharacters", "proveri jmbg", "12a4567890125\n12345678901250\n-234567890125\nž\n1234567890125\n",
     "12a4567890125\tgreška: red 1, JMBG: znak 3 ('a') nije dozvoljen\n"
     "12345678901250\tgreška: red 2, JMBG ima 13 cifara (ovde: 14)\n"
     "-234567890125\tgreška: red 3, JMBG: znak 1 ('-') nije dozvoljen\n"
     "ž\tgreška: red 4, JMBG: znak 1 ('ž') nije dozvoljen\n"
     "1234567890125\tispravan\n",
     1},
    // A tab between digits is refused like any character, named, and not echoed as
    // one; blanks and tabs at the ends are read past.
    {"InvisibleCharacters", "proveri pib", "00000\t003\n 000000003\t\n",
     "00000\xEF\xBF\xBD" "003\tgreška: red 1, PIB: znak 6 (U+0009, tabulator) nije dozvoljen\n"
     "000000003\tispravan\n",
     1},
    // As copied from web pages, PDFs and word processors: blanks at the ends, no-break
    // spaces between groups, an IBAN's "rs" in small letters; an IBAN of another
    // country, a zero-width space and a typographic dash named.
    {"AccountsAsCopied", "proveri racun",
     "rs35 8450 0000 0040 4849 87\nRS35845000000040484987 \n 845-404849-87\n"
     "845\u00A0404849\u00A087\n\t845-0000000404849-87\u202F\nDE89 3704 0044 0532 0130 00\n"
     "845-404849\u200B87\n845\u2013404849-87\n",
     "845-0000000404849-87\tispravan\n845-0000000404849-87\tispravan\n"
     "845-0000000404849-87\tispravan\n845-0000000404849-87\tispravan\n"
     "845-0000000404849-87\tispravan\n"
     "DE89 3704 0044 0532 0130 00\tgreška: red 6, prima se samo srpski IBAN (RS…), ne DE…\n"
     "845-404849\u200B87\tgreška: red 7, račun: znak 11 (U+200B, razmak nulte širine) nije "
     "dozvoljen\n"
     "845\u2013404849-87\tgreška: red 8, račun: znak 4 ('\u2013') nije dozvoljen, umesto njega "
     "piše se obična crtica -\n",
     1},
    {"JmbgPibAsCopied", "proveri jmbg", " 0101990710008\t\n010199\u00A0071000\u00A08\n",
     "0101990710008\tispravan\n0101990710008\tispravan\n", 0},
    {"PibSmallRs", "proveri pib rs100000024 ' RS 100 000 024'", "",
     "100000024\tispravan\n RS 100 000 024\tgreška: argument 2, PIB: znak 4 (' ') nije dozvoljen\n", 1},
    // Text in none of the forms is told the forms.
    {"AccountRefusals", "proveri racun", "1601234567\n160-12345678901234-67\n160/1/2\nRS36845000000040484987\n",
     "1601234567\tgreška: red 1, " + std::string(kObliciRacuna) + "\n"
     "160-12345678901234-67\tgreška: red 2, " + kObliciRacuna + "\n"
     "160/1/2\tgreška: red 3, račun: znak 4 ('/') nije dozvoljen\n"
     "RS36845000000040484987\tgreška: red 4, kontrolni broj IBAN-a nije ispravan\n",
     1},
    {"ReferenceRefusals", "proveri kb", "98\n97-92-11631231A\n97-05-1234567890123456789012\n",
     "98\tgreška: red 1, poziv na broj nema broja posle kontrolnog broja\n"
     "97-92-11631231A\tgreška: red 2, poziv na broj: znak 15 ('A') nije dozvoljen\n"
     "97-05-1234567890123456789012\tgreška: red 3, poziv na broj ima najviše 21 cifru posle kontrolnog broja\n",
     1},
    {"Incomplete", "proveri jmbg", "123456789012\n", "123456789012\tgreška: red 1, JMBG ima 13 cifara (ovde: 12)\n", 1},
    // An empty line is no number, and keeps its line in the answers.
    {"EmptyLines", "proveri jmbg", "\n1234567890125\n\r\n",
     "\tgreška: red 1, prazan red\n1234567890125\tispravan\n\tgreška: red 3, prazan red\n", 1},
    {"EmptyReference", "proveri kb", "\n", "\tgreška: red 1, prazan red\n", 1},
    {"BlankLine", "proveri kb", " \t\n", " \xEF\xBF\xBD\tgreška: red 1, poziv na broj nema cifara\n", 1},
    {"InvalidUtf8", "proveri jmbg", "1234\xFF" "567890125\n1234567890125\n",
     "1234\xEF\xBF\xBD" "567890125\tgreška: red 1, JMBG: znak 5 nije ispravan UTF-8\n1234567890125\tispravan\n", 1},
    {"CrLfAndNoFinalNewline", "proveri pib", "000000003\r\n000000000", "000000003\tispravan\n000000000\tneispravan\n", 1},
    {"NoInput", "proveri pib", "", "", 0},

    // References composed as the calculation window composes them.
    {"CourtJudge3", "izracunaj sud --sudija 3 --predmet 123 --godina 14", "", "97-92-116312314\n", 0},
    {"CourtJudge11OneDigitYear", "izracunaj sud --sudija 11 --predmet 4567 --godina 9", "", "97-20-11611456709\n", 0},
    {"CourtCaseZerosDropped", "izracunaj sud --sudija 10 --predmet 00250 --godina 13", "", "97-89-1161025013\n", 0},
    {"CourtEmptyCase", "izracunaj sud --sudija 7 --predmet '' --godina 14", "", "97-29-116714\n", 0},
    {"CourtCheckDigitsBelow10", "izracunaj sud --sudija 03 --predmet 5 --godina 14", "", "97-04-1163514\n", 0},
    {"DepartmentSarovik", "izracunaj odeljenje --opstina 026 --predmet 123 --godina 14", "", "97-80-026000012314\n", 0},
    {"DepartmentDun", "izracunaj odeljenje --opstina 027 --predmet 7 --godina 5", "", "97-72-0270000705\n", 0},
    {"Free", "izracunaj slobodan 0001234567890", "", "97-920001234567890\n", 0},
    // Up to 21 digits, digit by digit; an empty number is none.
    {"FreeLong", "izracunaj slobodan 12345678901234567890", "", "97-8912345678901234567890\n", 0},
    {"FreeLongest", "izracunaj slobodan 123456789012345678901", "", "97-05123456789012345678901\n", 0},
    {"FreeEmpty", "izracunaj slobodan ''", "", "", 1},
    {"FreeTooLong", "izracunaj slobodan 1234567890123456789012", "", "", 1},
    {"NoSuchJudge", "izracunaj sud --sudija 13 --predmet 1 --godina 14", "", "", 1},
    {"CaseTooLong", "izracunaj sud --sudija 1 --predmet 123456 --godina 14", "", "", 1},
    {"NoSuchMunicipality", "izracunaj odeljenje --opstina 028 --predmet 1 --godina 14", "", "", 1},

    // Tables: extra columns and quoted fields pass through, a bad row gets its error
    // and the rows after it go on.
    {"CourtTable", "izracunaj sud --csv",
     "ime,sudija,predmet,godina\n\"Petrović, Marko\",3,123,14\nX,13,1,14\nY,2,12a,14\n\nZ,1\nW,10,00250,13",
     "\xEF\xBB\xBFime,sudija,predmet,godina,poziv_na_broj\n"
     "\"Petrović, Marko\",3,123,14,97-92-116312314\n"
     "X,13,1,14,greška: sudija: mora biti broj od 1 do 12\n"
     "Y,2,12a,14,\"greška: predmet, znak 3 ('a') nije dozvoljen\"\n"
     ",greška: prazan red\n"
     "Z,1,greška: broj kolona u redu (2) nije kao u zaglavlju (4)\n"
     "W,10,00250,13,97-89-1161025013\n",
     1},
    // A spreadsheet's table: byte order mark, ";" between fields, "\r\n", lost leading
    // zero; written back as read, the byte order mark first (a table is always written
    // with one, for a spreadsheet to open it as UTF-8).
    {"DepartmentTableFromSpreadsheet", "izracunaj odeljenje --csv",
     "\xEF\xBB\xBFgodina;opstina;predmet\r\n14;026;123\r\n14;27;123\r\n",
     "\xEF\xBB\xBFgodina;opstina;predmet;poziv_na_broj\r\n14;026;123;97-80-026000012314\r\n"
     "14;27;123;97-68-0270012314\r\n",
     0},
    // One column: written back with ";", the list separator of a Serbian Windows.
    {"FreeTable", "izracunaj slobodan --csv", "broj\n1234567890\n92233720368547759\n12a\n",
     "\xEF\xBB\xBF" "broj;poziv_na_broj\n1234567890;97-921234567890\n92233720368547759;97-2492233720368547759\n"
     "12a;greška: broj: znak 3 ('a') nije dozvoljen\n",
     1},
    {"TableWithoutColumn", "izracunaj sud --csv", "sudija,godina\n1,14\n", "", 2},
    {"TableWithoutHeader", "izracunaj sud --csv", "", "", 2},

    // Usage errors.
    {"NoCommand", "", "", "", 2},
    {"NoKind", "proveri", "", "", 2},
    {"UnknownKind", "proveri iban 1", "", "", 2},
    {"UnknownOption", "proveri jmbg --brzo 1234567890125", "", "", 2},
    {"MissingOption", "izracunaj sud --sudija 1 --predmet 1", "", "", 2},
    {"OptionWithoutValue", "izracunaj sud --sudija", "", "", 2},
    {"CsvWithOptions", "izracunaj sud --csv --sudija 1", "", "", 2},
    {"EncodingWithoutCsv", "izracunaj slobodan 1 --kodiranje utf-8", "", "", 2},
    {"UnknownEncoding", "izracunaj slobodan --csv --kodiranje latin2", "broj\n1\n", "", 2},
};

class Command : public ::testing::TestWithParam<Case> {};

TEST_P(Command, OutputAndStatus) {
    const Case& c = GetParam();
    const Result r = run(c.args, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status) << r.err;
    // Whatever goes wrong is said on standard error when not in the output.
    if (c.status != 0 && c.out.empty()) EXPECT_NE(r.err.find("greška: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cli, Command, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Command, ErrorsSayWhatIsWrong) {
    const struct {
        const char* args;
        const char* err;
    } kGreske[] = {
        {"izracunaj slobodan 1234567890123456789012", "greška: broj ima najviše 21 cifru\n"},
        // Too long: the digits counted; a character that is no digit named first.
        {"izracunaj sud --sudija 1 --predmet 123456 --godina 14",
         "greška: predmet ima najviše 5 cifara (ovde: 6)\n"},
        {"izracunaj odeljenje --opstina 026 --predmet 1 --godina 2014",
         "greška: godina ima najviše 2 cifre (ovde: 4)\n"},
        {"izracunaj sud --sudija 1 --predmet 12345a --godina 14",
         "greška: predmet, znak 6 ('a') nije dozvoljen\n"},
        {"izracunaj sud --sudija 1 --predmet 1", "greška: nedostaje --godina\nZa pomoć: kontrolni-broj-cli --help\n"},
    };
    for (const auto& c : kGreske) EXPECT_EQ(run(c.args, "").err, c.err) << c.args;
}

// A line of 1 MB between two short ones: answered, echoed whole, nothing lost or moved.
TEST(Command, MegabyteLine) {
    const std::string huge(1 << 20, '7');
    const Result r = run("proveri jmbg", "1234567890125\n" + huge + "\n0000000000000\n");
    EXPECT_EQ(r.out, "1234567890125\tispravan\n" + huge +
                         "\tgreška: red 2, JMBG ima 13 cifara (ovde: 1048576)\n0000000000000\tispravan\n");
    EXPECT_EQ(r.status, 1);
}

// Many lines come back in their order, one answer each.
TEST(Command, ManyLinesInOrder) {
    std::string in, out;
    for (int i = 0; i < 200000; ++i) {
        const std::string pib = i % 2 ? "000000003" : "000000000";
        in += pib + "\n";
        out += pib + (i % 2 ? "\tispravan\n" : "\tneispravan\n");
    }
    EXPECT_EQ(run("proveri pib", in).out, out);
}

TEST(Command, HelpInSerbian) {
    const Result top = run("--help", "");
    EXPECT_EQ(top.status, 0);
    for (const char* text : {"Upotreba: kontrolni-broj-cli", "proveri", "izracunaj", "Primeri:", "Izlazni status"})
        EXPECT_NE(top.out.find(text), std::string::npos) << text;
    EXPECT_EQ(top.out.find("Usage"), std::string::npos);
    EXPECT_EQ(top.out.find("Options"), std::string::npos);

    const Result sud = run("izracunaj sud --help", "");
    EXPECT_EQ(sud.status, 0);
    EXPECT_NE(sud.out.find("--sudija N"), std::string::npos);
    EXPECT_EQ(sud.out.find("Options"), std::string::npos);
}

}  // namespace
