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
    {"ReferenceExamples", "proveri kb 20-12345 2012345 21-12345 98 07-95", "",
     "20-12345\tispravan\n2012345\tispravan\n21-12345\tneispravan\n98\tispravan\n07-95\tispravan\n", 1},

    // Lines from standard input, with each kind of bad line among good ones.
    {"RefusedCharacters", "proveri jmbg", "12a4567890125\n12345678901250\n-234567890125\nž\n1234567890125\n",
     "12a4567890125\tgreška: red 1, znak 3 ('a') nije dozvoljen\n"
     "12345678901250\tgreška: red 2, znak 14 ('0') nije dozvoljen\n"
     "-234567890125\tgreška: red 3, znak 1 ('-') nije dozvoljen\n"
     "ž\tgreška: red 4, znak 1 ('ž') nije dozvoljen\n"
     "1234567890125\tispravan\n",
     1},
    // A tab or a blank is refused like any character; the tab is not echoed as one.
    {"InvisibleCharacters", "proveri pib", "00000\t003\n 000000003\n",
     "00000\xEF\xBF\xBD" "003\tgreška: red 1, znak 6 (U+0009) nije dozvoljen\n"
     " 000000003\tgreška: red 2, znak 1 (' ') nije dozvoljen\n",
     1},
    {"AccountMaskRefusals", "proveri racun", "1601234567\n160-12345678901234-67\n160-1-2-3\n",
     "1601234567\tgreška: red 1, znak 4 ('1') nije dozvoljen\n"
     "160-12345678901234-67\tgreška: red 2, znak 18 ('4') nije dozvoljen\n"
     "160-1-2-3\tgreška: red 3, znak 8 ('-') nije dozvoljen\n",
     1},
    // The reference field holds no model: "97-" in front is refused where it stops fitting.
    {"ReferenceWithModel", "proveri kb", "97-20-12345\n", "97-20-12345\tgreška: red 1, znak 6 ('-') nije dozvoljen\n", 1},
    {"Incomplete", "proveri jmbg", "123456789012\n", "123456789012\tgreška: red 1, nepotpun broj: JMBG ima 13 cifara\n", 1},
    {"IncompleteAccount", "proveri racun", "160-123\n",
     "160-123\tgreška: red 1, nepotpun broj: račun se piše 000-0000000000000-00, srednji deo može biti kraći\n", 1},
    // An empty line gets the windows' answer for an empty field; for a reference that is
    // the conversion error the window shows.
    {"EmptyLines", "proveri jmbg", "\n1234567890125\n\n", "\tneispravan\n1234567890125\tispravan\n\tneispravan\n", 1},
    {"EmptyReference", "proveri kb", "\n", "\tgreška: '''' is not a valid integer value\n", 1},
    {"InvalidUtf8", "proveri jmbg", "1234\xFF" "567890125\n1234567890125\n",
     "1234\xEF\xBF\xBD" "567890125\tgreška: red 1, bajt 5 nije ispravan UTF-8\n1234567890125\tispravan\n", 1},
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
    {"FreeEmpty", "izracunaj slobodan ''", "", "97-98\n", 0},
    {"FreeTooLarge", "izracunaj slobodan 92233720368547759", "", "", 1},
    {"NoSuchJudge", "izracunaj sud --sudija 13 --predmet 1 --godina 14", "", "", 1},
    {"CaseTooLong", "izracunaj sud --sudija 1 --predmet 123456 --godina 14", "", "", 1},
    {"NoSuchMunicipality", "izracunaj odeljenje --opstina 028 --predmet 1 --godina 14", "", "", 1},

    // Tables: extra columns and quoted fields pass through, a bad row gets its error
    // and the rows after it go on.
    {"CourtTable", "izracunaj sud --csv",
     "ime,sudija,predmet,godina\n\"Petrović, Marko\",3,123,14\nX,13,1,14\nY,2,12a,14\n\nZ,1\nW,10,00250,13",
     "ime,sudija,predmet,godina,poziv_na_broj\n"
     "\"Petrović, Marko\",3,123,14,97-92-116312314\n"
     "X,13,1,14,greška: sudija: mora biti broj od 1 do 12\n"
     "Y,2,12a,14,\"greška: predmet, znak 3 ('a') nije dozvoljen\"\n"
     ",greška: prazan red\n"
     "Z,1,greška: broj kolona u redu (2) nije kao u zaglavlju (4)\n"
     "W,10,00250,13,97-89-1161025013\n",
     1},
    // A spreadsheet's table: byte order mark, ";" between fields, "\r\n", lost leading zero.
    {"DepartmentTableFromSpreadsheet", "izracunaj odeljenje --csv",
     "\xEF\xBB\xBFgodina;opstina;predmet\r\n14;026;123\r\n14;27;123\r\n",
     "\xEF\xBB\xBFgodina;opstina;predmet;poziv_na_broj\n14;026;123;97-80-026000012314\n"
     "14;27;123;97-68-0270012314\n",
     0},
    {"FreeTable", "izracunaj slobodan --csv", "broj\n1234567890\n92233720368547759\n",
     "broj,poziv_na_broj\n1234567890,97-921234567890\n"
     "92233720368547759,greška: ''9223372036854775900'' is not a valid integer value\n",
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
    EXPECT_EQ(run("izracunaj slobodan 92233720368547759", "").err,
              "greška: ''9223372036854775900'' is not a valid integer value\n");
    EXPECT_EQ(run("izracunaj sud --sudija 1 --predmet 123456 --godina 14", "").err,
              "greška: predmet, znak 6 ('6') nije dozvoljen\n");
    EXPECT_EQ(run("izracunaj sud --sudija 1 --predmet 1", "").err,
              "greška: nedostaje --godina\nZa pomoć: kontrolni-broj-cli --help\n");
}

// A line of 1 MB between two short ones: answered, echoed whole, nothing lost or moved.
TEST(Command, MegabyteLine) {
    const std::string huge(1 << 20, '7');
    const Result r = run("proveri jmbg", "1234567890125\n" + huge + "\n0000000000000\n");
    EXPECT_EQ(r.out, "1234567890125\tispravan\n" + huge +
                         "\tgreška: red 2, znak 14 ('7') nije dozvoljen\n0000000000000\tispravan\n");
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
