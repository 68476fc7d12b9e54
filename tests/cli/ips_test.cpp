// "ips" and "proveri ips" run as the court's IT service runs them: a fine's slip from
// options, tables of slips, payloads checked, and every picture written decoded by
// zbarimg back to exactly the payload's bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/cli/run.h"

namespace {

using clitest::Result;
using clitest::run;

// The payload that the options in kKaznaArgs must produce. The account becomes 18 digits: "840",
// then "743324843" padded to 13 digits, then "18". The amount "5000" becomes "RSD5000,00", and the
// reference loses its dashes. SF:253 appears although no --sifra is given, as it does in
// CyrillicKept. No "|" follows the last field.
const std::string kKazna =
    "K:PR|V:01|C:1|R:840000074332484318|N:BUDŽET REPUBLIKE SRBIJE|I:RSD5000,00|SF:253|"
    "S:UPLATA PO PREKRŠAJNOM NALOGU|RO:9792116312314";
// A whole command line that the shell splits, quotes grouping words. PngAndSvgDecodeToThePayload
// drops its leading "ips " with substr(4), and the other tests append options to it.
const std::string kKaznaArgs =
    "ips --racun 840-743324843-18 --primalac 'BUDŽET REPUBLIKE SRBIJE' --iznos 5000 "
    "--svrha 'UPLATA PO PREKRŠAJNOM NALOGU' --poziv 97-92-116312314";
// Each repeated --primalac or --platilac becomes one line of N: or P:, and the lines are joined by
// "\r\n", as LinesJoinedByCrLf expects. "proveri ips" echoes each of those CR LF pairs as two
// U+FFFD.
const std::string kNbs =
    "K:PR|V:01|C:1|R:845000000040484987|N:JP EPS BEOGRAD\r\nBALKANSKA 13|I:RSD3596,13|"
    "P:MRĐO MAČKATOVIĆ\r\nŽUPSKA 13\r\nBEOGRAD 6|SF:189|S:UPLATA PO RAČUNU ZA EL. ENERGIJU|"
    "RO:97163220000111111111000";

// One run: args as typed into a shell, input as standard input, and the whole standard output and
// exit status expected. Here args is a std::string, so cases can be built from kKazna and
// kKaznaArgs.
struct Case {
    const char* name;
    std::string args;
    std::string input;
    std::string out;
    int status;
};

// Google Test prints a failing parameter through this. Only the name is printed, so the long
// payloads are not dumped.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The statuses, case by case: 0 when everything is accepted, 1 when a slip, payload or row is
// refused, 2 for usage errors. A case with status 1 or 2 and empty out expects nothing at all on
// standard output.
const Case kCases[] = {
    {"Fine", kKaznaArgs, "", kKazna + "\n", 0},
    {"FineOtherForms", "ips --racun 840000074332484318 --primalac 'BUDŽET REPUBLIKE SRBIJE' --iznos 5000.00 "
                       "--sifra 253 --svrha 'UPLATA PO PREKRŠAJNOM NALOGU' --poziv 9792116312314",
     "", kKazna + "\n", 0},
    {"LinesJoinedByCrLf", "ips --racun 845-404849-87 --primalac 'JP EPS BEOGRAD' --primalac 'BALKANSKA 13' "
                          "--iznos 3596,13 --platilac 'MRĐO MAČKATOVIĆ' --platilac 'ŽUPSKA 13' --platilac 'BEOGRAD 6' "
                          "--sifra 189 --svrha 'UPLATA PO RAČUNU ZA EL. ENERGIJU' --poziv 97163220000111111111000",
     "", kNbs + "\n", 0},
    // The account and the reference as banks and slips write them; the text fields in
    // Serbian Latin when asked.
    {"FormsOfData", "ips --racun 'RS35 8400 0007 4332 4843 18' --primalac 'BUDŽET REPUBLIKE SRBIJE' --iznos 5000 "
                    "--svrha 'UPLATA PO PREKRŠAJNOM NALOGU' --poziv '92 116312314'",
     "", kKazna + "\n", 0},
    {"Latinica", "ips --racun 840-743324843-18 --primalac 'ЉУБИЦА Џаић' --iznos 1 --svrha 'Казна' --latinica", "",
     "K:PR|V:01|C:1|R:840000074332484318|N:LJUBICA Džaić|I:RSD1,00|SF:253|S:Kazna\n", 0},
    {"CyrillicKept", "ips --racun 840-743324843-18 --primalac 'Суд' --iznos 1", "",
     "K:PR|V:01|C:1|R:840000074332484318|N:Суд|I:RSD1,00|SF:253\n", 0},
    // Refused: nothing on standard output, the option and the reason on standard error.
    {"AccountCheckWrong", "ips --racun 840-743324843-19 --primalac SUD --iznos 1", "", "", 1},
    {"FourPayeeLines", "ips --racun 840-743324843-18 --primalac A --primalac B --primalac C --primalac D --iznos 1", "", "", 1},
    {"AmountThousands", "ips --racun 840-743324843-18 --primalac SUD --iznos 5.000,00", "", "", 1},
    {"ReferenceCheckWrong", "ips --racun 840-743324843-18 --primalac SUD --iznos 1 --poziv 97-93-116312314", "", "", 1},
    // Usage errors.
    {"MissingAmount", "ips --racun 840-743324843-18 --primalac SUD", "", "", 2},
    {"TwoWordsOnePayeeLine", "ips --racun 840-743324843-18 --primalac SUD KALNOR --iznos 1", "", "", 2},
    {"PixelsOutOfRange", kKaznaArgs + " --png x.png --piksela 41", "", "", 2},
    {"CsvWithSlipOptions", "ips --csv --iznos 1", "", "", 2},
    {"PicturesWithoutCsv", kKaznaArgs + " --slike /tmp", "", "", 2},

    // Each payload's line: its number, its verdict with every fault, the payload itself
    // (a name's line breaks shown as U+FFFD, so that it stays one field of one line).
    {"CheckArguments", "proveri ips '" + kKazna + "' '" + kNbs + "'", "",
     "1\tispravan\t" + kKazna + "\n2\tispravan\t" +
         "K:PR|V:01|C:1|R:845000000040484987|N:JP EPS BEOGRAD\uFFFD\uFFFDBALKANSKA 13|I:RSD3596,13|"
         "P:MRĐO MAČKATOVIĆ\uFFFD\uFFFDŽUPSKA 13\uFFFD\uFFFDBEOGRAD 6|SF:189|"
         "S:UPLATA PO RAČUNU ZA EL. ENERGIJU|RO:97163220000111111111000\n",
     0},
    {"CheckLines", "proveri ips", kKazna + "\n" + kKazna + "|\nK:PR|V:01|C:1\n\n" + kKazna + "\r\n",
     "1\tispravan\t" + kKazna + "\n2\tgreška: posle poslednjeg polja ne sme stajati |\t" + kKazna +
         "|\n3\tgreška: R: nedostaje obavezno polje; N: nedostaje obavezno polje; I: nedostaje "
         "obavezno polje; SF: nedostaje obavezno polje\tK:PR|V:01|C:1\n4\tgreška: prazan red\t\n"
         "5\tispravan\t" + kKazna + "\n",
     1},
    // Several faults of one payload, in the order they stand.
    {"CheckEveryFault", "proveri ips",
     "K:PR|V:01|C:1|N:SUD|SF:253|I:RSD5000|X:1|S:KAZNA\t1\n",
     "1\tgreška: R: nedostaje obavezno polje; I: polje mora stajati pre polja SF; I: iznos se piše "
     "ciframa, sa decimalnim zarezom i najviše dve decimale (RSD5000,00); posle polja I stoji "
     "nepoznato polje X; S: znak 6 (U+0009, tabulator) nije dozvoljen\t"
     "K:PR|V:01|C:1|N:SUD|SF:253|I:RSD5000|X:1|S:KAZNA\uFFFD1\n",
     1},
    // Other payees' slips: no model ("00"), another model with dashes; model 97 without.
    {"CheckOtherModels", "proveri ips",
     "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253|RO:001234\n"
     "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253|RO:11-0123-4567\n"
     "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253|RO:97-92-116312314\n",
     "1\tispravan\tK:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253|RO:001234\n"
     "2\tispravan\tK:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253|RO:11-0123-4567\n"
     "3\tgreška: RO: poziv na broj po modelu 97 se piše samo ciframa, bez crtica\t"
     "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253|RO:97-92-116312314\n",
     1},

    // Tables: extra columns pass through, a bad row gets its error and the rows go on,
    // a payload holding the separator or a quote is quoted.
    {"Table", "ips --csv",
     "predmet,racun,primalac,iznos,poziv,svrha\n"
     "1/24,840-743324843-18,BUDŽET REPUBLIKE SRBIJE,5000,97-92-116312314,UPLATA PO PREKRŠAJNOM NALOGU\n"
     "2/24,840-743324843-19,SUD,1,,\n"
     "3/24,840-743324843-18,\"SUD, KALNOR\",\"1,5\",,\"KAZNA \"\"A\"\"\"\n"
     "\n4/24,1\n",
     "\xEF\xBB\xBFpredmet,racun,primalac,iznos,poziv,svrha,ips\n"
     "1/24,840-743324843-18,BUDŽET REPUBLIKE SRBIJE,5000,97-92-116312314,UPLATA PO PREKRŠAJNOM NALOGU,\"" + kKazna + "\"\n"
     "2/24,840-743324843-19,SUD,1,,,greška: racun: kontrolni broj računa nije ispravan\n"
     "3/24,840-743324843-18,\"SUD, KALNOR\",\"1,5\",,\"KAZNA \"\"A\"\"\","
     "\"K:PR|V:01|C:1|R:840000074332484318|N:SUD, KALNOR|I:RSD1,50|SF:253|S:KAZNA \"\"A\"\"\"\n"
     ",greška: prazan red\n"
     "4/24,1,greška: broj kolona u redu (2) nije kao u zaglavlju (6)\n",
     1},
    {"TableFromSpreadsheet", "ips --csv",
     "\xEF\xBB\xBFracun;primalac;iznos;poziv;platilac;racun_platioca;sifra\r\n"
     "840-743324843-18;SUD;1;;PERA;160-12345-95;153\r\n",
     "\xEF\xBB\xBFracun;primalac;iznos;poziv;platilac;racun_platioca;sifra;ips\r\n"
     "840-743324843-18;SUD;1;;PERA;160-12345-95;153;"
     "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|O:160000000001234595|P:PERA|SF:153\r\n",
     0},
    // "latinica" whatever its case.
    {"TableLatinica", "ips --csv --latinica",
     "racun,primalac,iznos,poziv,latinica\n840-743324843-18,Суд,1,,\n840-743324843-18,Суд,1,,Ne\n",
     "\xEF\xBB\xBFracun,primalac,iznos,poziv,latinica,ips\n"
     "840-743324843-18,Суд,1,,,\"K:PR|V:01|C:1|R:840000074332484318|N:Sud|I:RSD1,00|SF:253\"\n"
     "840-743324843-18,Суд,1,,Ne,\"K:PR|V:01|C:1|R:840000074332484318|N:Суд|I:RSD1,00|SF:253\"\n",
     0},
    {"TableWithoutColumn", "ips --csv", "racun,primalac,iznos\n840-743324843-18,SUD,1\n", "", 2},
};

class Ips : public ::testing::TestWithParam<Case> {};

// Standard output must match byte for byte. On a status mismatch, standard error is shown. A case
// that fails with empty output must still say "greška: " on standard error.
TEST_P(Ips, OutputAndStatus) {
    const Case& c = GetParam();
    const Result r = run(c.args, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0 && c.out.empty()) EXPECT_NE(r.err.find("greška: "), std::string::npos);
}

// Each test is named after Case::name, so every name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, Ips, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole of standard error is compared: the option first, then the reason. A position counts
// characters, not bytes. In "KAZNA „A“", for example, "„" is character 7 although it takes three
// bytes in UTF-8. The last entry expects an empty standard error: a lower-case "rs", blanks and
// no-break spaces at the ends, and no-break spaces inside the reference are all read.
TEST(IpsCommand, RefusalNamesTheOption) {
    // A slip that is accepted on its own, so each entry appended to it can be refused only for its
    // --svrha.
    const std::string slip = "ips --racun 840-743324843-18 --primalac SUD --iznos 1";
    const struct {
        std::string args;
        std::string err;
    } kGreske[] = {
        {"ips --racun 840-743324843-19 --primalac SUD --iznos 1",
         "greška: --racun: kontrolni broj računa nije ispravan\n"},
        {"ips --racun 840-743324843-18 --primalac 'SUD|KALNOR' --iznos 1",
         "greška: --primalac: znak 4 ('|') nije dozvoljen\n"},
        {"ips --racun 'DE89 3704 0044 0532 0130 00' --primalac SUD --iznos 1",
         "greška: --racun: prima se samo srpski IBAN (RS…), ne DE…\n"},
        {"ips --racun 840-743324843-18 --primalac SUD --iznos 5.000,00",
         "greška: --iznos: iznos se piše bez razdvajanja hiljada (npr. 5000,00)\n"},
        {"ips --racun 840-743324843-18 --primalac SUD --iznos 5000.",
         "greška: --iznos: iznos se piše ciframa, po želji sa decimalnim zarezom ili tačkom i "
         "jednom ili dve decimale\n"},
        // As copied from a word processor.
        {slip + " --svrha 'KAZNA „A“'",
         "greška: --svrha: znak 7 ('„') nije dozvoljen, umesto njega piše se obični navodnik \"\n"},
        {slip + " --svrha 'KAZNA — NALOG'",
         "greška: --svrha: znak 7 ('—') nije dozvoljen, umesto njega piše se obična crtica -\n"},
        {slip + " --svrha 'KAZNA\u00A0NALOG'",
         "greška: --svrha: znak 6 (U+00A0, tvrdi razmak) nije dozvoljen\n"},
        // The account and the reference as copied are read.
        {"ips --racun ' rs35 8400 0007 4332 4843 18\u00A0' --primalac SUD --iznos 1 --poziv "
         "'97\u00A092\u00A0116312314 '",
         ""},
    };
    // Standard input is empty. The arguments are printed with a failure to tell the entries apart.
    for (const auto& c : kGreske) EXPECT_EQ(run(c.args, "").err, c.err) << c.args;
}

// The pictures, each decoded by zbarimg as a bank's app would read it.
class Pictures : public ::testing::Test {
protected:
    // Without zbarimg the test fails rather than being skipped, because every test in this fixture
    // checks a decoded picture. The process id in the folder's name keeps separate runs from
    // sharing files.
    void SetUp() override {
        if (std::system("zbarimg --version >/dev/null 2>&1") != 0) FAIL() << "zbarimg missing: install zbar-tools";
        dir_ = ::testing::TempDir() + "kb_ips_" + std::to_string(getpid());
        std::filesystem::create_directories(dir_);
    }
    // Removes the folder and every picture, text and link written into it.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // What zbarimg reads from the picture, the bytes as they are.
    static std::string decode(const std::string& picture) {
        // The shell creates the output file before zbarimg runs, so a picture that cannot be read
        // yields a text that does not match, rather than a missing file. "--raw" prints only the
        // decoded data. "-Sbinary" keeps the bytes as they are, so UTF-8 Cyrillic can be compared
        // byte for byte.
        const std::string out = picture + ".txt";
        std::system(("zbarimg --raw -q -Sbinary '" + picture + "' >'" + out + "' 2>/dev/null").c_str());
        return clitest::slurp(out);
    }

    // The SVG's squares drawn into a PGM picture, 4 pixels a module, for zbarimg
    // (which reads no SVG): the path is "Mx,yh1v1h-1z" a dark module.
    static std::string svgAsPgm(const std::string& svg) {
        const std::string text = clitest::slurp(svg);
        // The side length is read from the viewBox, and the picture is taken to be square.
        const std::size_t box = text.find("viewBox=\"0 0 ");
        // With no viewBox, the SVG itself is passed to zbarimg, which reads nothing from it, so
        // the comparison fails.
        if (box == std::string::npos) return svg;
        // Thirteen characters skip "viewBox=\"0 0 ", and stoi stops at the next blank. For "0 0 57
        // 57" the side is 57 and px is 228.
        const int side = std::stoi(text.substr(box + 13)), scale = 4, px = side * scale;
        // White everywhere to begin with; each dark module is then painted black.
        std::string pixels(static_cast<std::size_t>(px) * px, '\xFF');
        // Every "M" after the path's " d=\"" starts one module, so no other capital M may follow
        // it. If " d=\"" is absent, find('M', npos) returns npos and nothing is drawn.
        for (std::size_t at = text.find(" d=\""); (at = text.find('M', at)) != std::string::npos; ++at) {
            const std::size_t comma = text.find(',', at);
            // x is read after the "M" and y after the comma. For "M3,5", rows 20 to 23 and columns
            // 12 to 15 are painted.
            const int x = std::stoi(text.substr(at + 1)), y = std::stoi(text.substr(comma + 1));
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    pixels[static_cast<std::size_t>(y * scale + dy) * px + x * scale + dx] = 0;
        }
        const std::string pgm = svg + ".pgm";
        // Binary PGM: the header gives width, height and a maximum of 255, then one byte per
        // pixel, row by row. Binary mode keeps every byte as written.
        std::ofstream(pgm, std::ios::binary) << "P5\n" << px << " " << px << "\n255\n" << pixels;
        return pgm;
    }

    std::string dir_;
};

// Gives n copies of s; an n of zero or less gives an empty string.
std::string times(const std::string& s, int n) {
    std::string out;
    while (n-- > 0) out += s;
    return out;
}

TEST_F(Pictures, PngAndSvgDecodeToThePayload) {
    // The fine, the NBS example in Cyrillic, and the longest payload the fields allow:
    // 70 characters of Cyrillic in three lines twice, 15 in the amount, 35 in the
    // purpose, 25 in the reference.
    const std::string cyr = "--racun 845-404849-87 --primalac 'ЈП ЕПС БЕОГРАД' --primalac 'БАЛКАНСКА 13' "
                            "--iznos 3596,13 --platilac 'МРЂО МАЧКАТОВИЋ' --platilac 'ЖУПСКА 13' "
                            "--sifra 189 --svrha 'УПЛАТА ПО РАЧУНУ ЗА ЕЛ. ЕНЕРГИЈУ' --poziv 97163220000111111111000";
    // Three payee lines of 22, 23 and 23 "Ђ" or "Ш", and payer lines the same. The amount
    // "123456789012,99" has 15 characters. The reference "97", "49" and 21 ones has 25.
    const std::string line = times("Ђ", 22), longest =
        "--racun 840-743324843-18 --primalac " + line + " --primalac " + line + "Ш --primalac " + line + "Ш "
        "--platilac " + line + " --platilac " + line + "ж --platilac " + line + "ж --racun-platioca 160-12345-95 "
        "--iznos 123456789012,99 --svrha " + times("Џ", 35) + " --poziv 97" + "49" + std::string(21, '1');
    // kKaznaArgs loses its "ips " because the command below puts it back.
    for (const std::string& args : {kKaznaArgs.substr(4), cyr, longest}) {
        const std::string png = dir_ + "/n.png", svg = dir_ + "/n.svg";
        const Result r = run("ips " + args + " --png " + png + " --svg " + svg, "");
        ASSERT_EQ(r.status, 0) << r.err;
        // The payload is standard output without its final newline.
        const std::string payload = r.out.substr(0, r.out.size() - 1);
        EXPECT_EQ(decode(png), payload) << args;
        // The SVG cannot be read by zbarimg directly, so it is redrawn as a PGM first.
        EXPECT_EQ(decode(svgAsPgm(svg)), payload) << args;
    }
}

TEST_F(Pictures, PixelsAModule) {
    // The fine's payload takes a version 8 symbol: 49 modules and 2 x 4 of quiet zone.
    for (const int piksela : {1, 3}) {
        const std::string png = dir_ + "/p.png";
        ASSERT_EQ(run(kKaznaArgs + " --png " + png + " --piksela " + std::to_string(piksela), "").status, 0);
        const std::string file = clitest::slurp(png);
        ASSERT_GT(file.size(), 24u);
        // A PNG opens with an 8-byte signature, then the IHDR chunk's length and type of 4 bytes
        // each. Width therefore starts at byte 16 and height at byte 20, both big-endian. The size
        // check above keeps both reads inside the file.
        const auto be32 = [&](std::size_t at) {
            return (unsigned char)file[at] << 24 | (unsigned char)file[at + 1] << 16 |
                   (unsigned char)file[at + 2] << 8 | (unsigned char)file[at + 3];
        };
        // 57 is 49 modules plus 4 on each side: 171 pixels at 3 pixels a module.
        EXPECT_EQ(be32(16), 57 * piksela);  // IHDR width
        EXPECT_EQ(be32(20), 57 * piksela);  // height
        // At 1 pixel a module only the size is checked; the 3-pixel picture must also decode.
        if (piksela == 3) EXPECT_EQ(decode(png), kKazna);
    }
}

TEST_F(Pictures, UnwritableFileRefusedWithNothingPrinted) {
    // A folder that does not exist is a refusal, status 1, not a usage error. The payload is not
    // printed either.
    const Result r = run(kKaznaArgs + " --png " + dir_ + "/no/such/folder/n.png", "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("greška: slika se ne može upisati u "), std::string::npos);
}

// A name in Cyrillic is written as given; a write that fails part way leaves no piece
// of a picture behind (/dev/full takes the file's opening and refuses its bytes).
TEST_F(Pictures, CyrillicNamesAndNoPieceOfAFailedWrite) {
    // The folder and file names are Cyrillic and passed in quotes, so they reach the program as
    // UTF-8 bytes.
    const std::string folder = dir_ + "/слике";
    std::filesystem::create_directories(folder);
    const std::string png = folder + "/казна.png";
    const Result ok = run(kKaznaArgs + " --png '" + png + "'", "");
    ASSERT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(decode(png), kKazna);

    // Skipped only after the Cyrillic name has been checked.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const std::string option : {" --png ", " --svg "}) {
        const std::string full = folder + "/пуно";
        // Opening /dev/full through the link succeeds, but every write to it fails, so the failure
        // comes part way through the write.
        std::filesystem::create_symlink("/dev/full", full);
        const Result r = run(kKaznaArgs + option + "'" + full + "'", "");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "greška: slika se ne može upisati u " + full + "\n");
        // symlink_status looks at the link itself, not at /dev/full, which always exists. The
        // program must leave nothing at the name it wrote.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(full))) << option;
        // Removes the link if it is still there, so create_symlink can make it again for the next
        // option without throwing.
        std::filesystem::remove(full);
    }
}

TEST_F(Pictures, TableOfSlipsEachRowItsPicture) {
    const std::string folder = dir_ + "/slike";
    // The test does not create "slike", so the run has to.
    const Result r = run("ips --csv --slike " + folder,
                         "racun,primalac,iznos,poziv\n840-743324843-18,SUD,1,\n840-743324843-19,SUD,1,\n"
                         "840-743324843-18,СУД,2,97-92-116312314\n");
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string first = "K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD1,00|SF:253";
    const std::string third = "K:PR|V:01|C:1|R:840000074332484318|N:СУД|I:RSD2,00|SF:253|RO:9792116312314";
    // Pictures are numbered by data row from 1, header excluded. The refused second row has an
    // empty "slika" cell and gets no file. A payload cell is quoted because its amount holds a
    // comma. The error cell has none and stays unquoted.
    EXPECT_EQ(r.out, "\xEF\xBB\xBFracun,primalac,iznos,poziv,ips,slika\n"
                     "840-743324843-18,SUD,1,,\"" + first + "\"," + folder + "/ips-1.png\n"
                     "840-743324843-19,SUD,1,,greška: racun: kontrolni broj računa nije ispravan,\n"
                     "840-743324843-18,СУД,2,97-92-116312314,\"" + third + "\"," + folder + "/ips-3.png\n");
    EXPECT_EQ(decode(folder + "/ips-1.png"), first);
    EXPECT_EQ(decode(folder + "/ips-3.png"), third);
    // A refused row leaves no picture, and the numbering of later rows does not close up.
    EXPECT_FALSE(std::filesystem::exists(folder + "/ips-2.png"));
}

}  // namespace
