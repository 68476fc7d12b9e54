// Files as the court's offices make them (fixtures/, byte for byte as a spreadsheet or
// an editor saves them) given to the command on standard input, as a clerk's script
// does: through cmd.exe's redirections on Windows (this same test runs under Wine),
// a POSIX shell's elsewhere. The exact answer and exit status of each.
//
// The fixtures were made so (bash, glibc's iconv):
//   printf 'Okrivljeni;OPŠTINA;Predmet;Godina\r\nĐorđević Čedomir;026;123;14\r\nŠćepanović Žika;27;7;5\r\nĆirić Đurđa;028;1;14\r\n' |
//     iconv -f UTF-8 -t WINDOWS-1250 > odeljenje-1250.csv
//   printf '\xEF\xBB\xBFRačun,Primalac,Iznos,Poziv,Platilac\n840-743324843-18,SUD,5000,97-92-116312314,"Marko Marković\nŽupska 13"\n840-743324843-19,SUD,1,,\n840-743324843-18,"PREKRŠAJNI SUD, KALNOR",2,,\n\n,,,,\n\n' > nalozi-bom.csv
//   printf 'racun;primalac;iznos;poziv;svrha\r\n840-743324843-18;Прекршајни суд у Калнору;3000;97-92-116312314;Казна за прекршај\r\n' |
//     iconv -f UTF-8 -t WINDOWS-1251 > nalozi-1251.csv
//   printf 'Predmet\tBroj\n1/24\t\xC2\xA01234567890\xE2\x80\x87\n2/24\t \xE2\x80\xAF0001234567890\n' > brojevi-nbsp.csv
//   printf '\xEF\xBB\xBF0101990710008\r\n1234567890123\r\n' > jmbg-bom.txt
//   printf '\xEF\xBB\xBFK:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253\r\n' > ips-bom.txt
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path as the shell takes it: under Wine a Linux path is one on drive Z:.
std::string put(std::string p) {
#ifdef _WIN32
    if (!p.empty() && p.front() == '/') p = "Z:" + p;
    for (char& c : p)
        if (c == '/') c = '\\';
#endif
    return p;
}

struct Result {
    std::string out;
    std::string err;
    int status;
};

// Runs the command with `args` and the fixture `fajl` on standard input.
Result run(const std::string& args, const std::string& fajl) {
    const std::string base = ::testing::TempDir() + "kb_tabele_" + std::to_string(getpid());
    const std::string q = "\"";
    std::string command = q + put(KB_CLI) + q + " " + args + " <" + q + put(KB_FIXTURES "/" + fajl) +
                          q + " >" + q + base + "_out" + q + " 2>" + q + base + "_err" + q;
#ifdef _WIN32
    // cmd /c keeps the command's own quotes when the whole is quoted once more.
    command = q + command + q;
#endif
    const int raw = std::system(command.c_str());
#ifdef _WIN32
    const int status = raw;
#else
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    Result r{slurp(base + "_out"), slurp(base + "_err"), status};
    std::remove((base + "_out").c_str());
    std::remove((base + "_err").c_str());
    return r;
}

const std::string kBom = "\xEF\xBB\xBF";
// proveri's answers are text lines, ended as a text stream of the system ends them; a
// table is written as bytes, its records ended as the input's.
#ifdef _WIN32
const std::string kRed = "\r\n";
#else
const std::string kRed = "\n";
#endif
const std::string kKodiranje = " (navedite kodiranje tabele: --kodiranje utf-8, windows-1250 ili windows-1251)";

// n characters a converter could not read (U+FFFD).
std::string nepoznatih(int n) {
    std::string s;
    while (n-- > 0) s += "\uFFFD";
    return s;
}

// nalozi-bom.csv written back: its header and rows, each before its added cells.
const std::string kNaloziZaglavlje = "Račun,Primalac,Iznos,Poziv,Platilac";
const std::string kNaloziRed1 =
    "840-743324843-18,SUD,5000,97-92-116312314,\"Marko Marković\nŽupska 13\","
    "\"K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD5000,00|P:Marko Marković\r\nŽupska 13|SF:253|"
    "RO:9792116312314\"";
const std::string kNaloziRed2 = "840-743324843-19,SUD,1,,,greška: racun: kontrolni broj računa nije ispravan";
const std::string kNaloziRed3 =
    "840-743324843-18,\"PREKRŠAJNI SUD, KALNOR\",2,,,"
    "\"K:PR|V:01|C:1|R:840000074332484318|N:PREKRŠAJNI SUD, KALNOR|I:RSD2,00|SF:253\"";

struct Case {
    const char* name;
    const char* args;
    const char* fajl;
    std::string out;
    int status;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::string kOdeljenje =
    kBom + "Okrivljeni;OPŠTINA;Predmet;Godina;poziv_na_broj\r\n"
    "Đorđević Čedomir;026;123;14;97-80-026000012314\r\n"
    "Šćepanović Žika;27;7;5;97-72-0270000705\r\n"
    "Ćirić Đurđa;028;1;14;greška: opstina: mora biti 026 (Sarovik) ili 027 (Dun)\r\n";

const Case kCases[] = {
    // Standard input with a byte order mark, as Notepad saves it.
    {"JmbgWithBom", "proveri jmbg", "jmbg-bom.txt", "0101990710008\tispravan" + kRed + "1234567890123\tneispravan" + kRed, 1},
    {"PayloadWithBom", "proveri ips", "ips-bom.txt",
     "1\tispravan\tK:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253" + kRed, 0},
    // Excel's "CSV" on a Serbian Latin Windows: Windows-1250, semicolons, CR LF, the
    // header in capitals and with diacritics; told from the bytes, or given.
    {"Windows1250", "izracunaj odeljenje --csv", "odeljenje-1250.csv", kOdeljenje, 1},
    {"Windows1250Given", "izracunaj odeljenje --csv --kodiranje Windows-1250", "odeljenje-1250.csv", kOdeljenje, 1},
    // The same on a Cyrillic Windows: Windows-1251.
    {"Windows1251", "ips --csv", "nalozi-1251.csv",
     kBom + "racun;primalac;iznos;poziv;svrha;ips\r\n"
     "840-743324843-18;Прекршајни суд у Калнору;3000;97-92-116312314;Казна за прекршај;"
     "K:PR|V:01|C:1|R:840000074332484318|N:Прекршајни суд у Калнору|I:RSD3000,00|SF:253|"
     "S:Казна за прекршај|RO:9792116312314\r\n",
     0},
    // Given wrong, the row says how to give it.
    {"Windows1251GivenAsUtf8", "ips --csv --kodiranje utf-8", "nalozi-1251.csv",
     kBom + "racun;primalac;iznos;poziv;svrha;ips\r\n840-743324843-18;" + nepoznatih(10) + " " +
         nepoznatih(3) + " " + nepoznatih(1) + " " + nepoznatih(7) + ";3000;97-92-116312314;" +
         nepoznatih(5) + " " + nepoznatih(2) + " " + nepoznatih(8) +
         ";greška: red nije u kodiranju utf-8" + kKodiranje + "\r\n",
     1},
    // "CSV UTF-8": a byte order mark, a payer over two lines of a quoted cell, a refused
    // row, and the blank rows a spreadsheet leaves at the end, which are no rows.
    {"Utf8WithBomAndTwoLinePayer", "ips --csv", "nalozi-bom.csv",
     kBom + kNaloziZaglavlje + ",ips\n" + kNaloziRed1 + "\n" + kNaloziRed2 + "\n" + kNaloziRed3 + "\n", 1},
    // Tabs between the cells; blanks and no-break spaces around the numbers.
    {"NoBreakSpaces", "izracunaj slobodan --csv", "brojevi-nbsp.csv",
     kBom + "Predmet\tBroj\tpoziv_na_broj\n1/24\t\u00A01234567890\u2007\t97-921234567890\n"
     "2/24\t \u202F0001234567890\t97-920001234567890\n",
     0},
};

class Office : public ::testing::TestWithParam<Case> {};

TEST_P(Office, OutputAndStatus) {
    const Case& c = GetParam();
    const Result r = run(c.args, c.fajl);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Tables, Office, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::set<std::string> files(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

// A second table of fewer rows into the same folder leaves no picture of the first
// that could be taken for one of its rows; other files stay.
TEST(OfficePictures, SecondTableLeavesNoPictureOfTheFirst) {
    const std::string folder = ::testing::TempDir() + "kb_tabele_slike_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* f : {"beleska.txt", "ips-1.png.bak", "ips-7.png"}) std::ofstream(folder + "/" + f) << "x";

    const Result prvi = run("ips --csv --slike \"" + folder + "\"", "nalozi-bom.csv");
    EXPECT_EQ(prvi.status, 1) << prvi.err;
    // Each valid row names its picture; the refused one has none.
    EXPECT_EQ(prvi.out, kBom + kNaloziZaglavlje + ",ips,slika\n" + kNaloziRed1 + "," + folder + "/ips-1.png\n" +
                            kNaloziRed2 + ",\n" + kNaloziRed3 + "," + folder + "/ips-3.png\n");
    EXPECT_EQ(files(folder), (std::set<std::string>{"beleska.txt", "ips-1.png", "ips-1.png.bak", "ips-3.png"}));
    const std::string slikaPrvog = slurp(folder + "/ips-1.png");

    const Result drugi = run("ips --csv --slike \"" + folder + "\"", "nalozi-1251.csv");
    EXPECT_EQ(drugi.status, 0) << drugi.err;
    EXPECT_EQ(files(folder), (std::set<std::string>{"beleska.txt", "ips-1.png", "ips-1.png.bak"}));
    EXPECT_NE(slurp(folder + "/ips-1.png"), slikaPrvog);
    std::filesystem::remove_all(folder);
}

}  // namespace
