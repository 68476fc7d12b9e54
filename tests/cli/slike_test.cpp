// The QR codes read from pictures: the project's own codes as a phone or a scanner
// gives them back (fixtures/slike, made by its napravi.sh), codes of any bytes made
// here, and files that are not pictures, are cut short or claim to be huge. The
// command's answer for a folder of them (POSIX shell).
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "qr/citac.h"
#include "qr/simbol.h"
#include "qr/slike.h"
#include "qr/slika.h"

#if !defined(_WIN32) && !defined(KB_BEZ_KOMANDE)
#include "tests/cli/run.h"
#endif

namespace {

const std::string kFolder = KB_FIXTURES "/slike/";

std::string nalog(const std::string& iznos, const std::string& platilac, const std::string& ro) {
    return "K:PR|V:01|C:1|R:840000074332484318|N:PREKRŠAJNI SUD U KALNORU|I:RSD" + iznos +
           "|P:" + platilac + "|SF:253|S:UPLATA PO PREKRŠAJNOM NALOGU|RO:" + ro;
}
const std::string kA = nalog("5000,00", "Živko Šćekić, Đure Jakšića 7", "9792116312314");
const std::string kB = nalog("12000,50", "Ana Ćirić", "973811621631227");
const std::string kC = nalog("3000,00", "Petar Žunić", "9748123142");

std::vector<std::string> kodovi(const std::string& bajtovi) {
    return qr::procitajKodove(qr::procitajSliku(bajtovi));
}

std::string greska(const std::string& bajtovi) {
    try {
        kodovi(bajtovi);
    } catch (const qr::GreskaSlike& e) {
        return e.what();
    }
    return "(pročitana)";
}

std::string fajl(const char* ime) { return qr::procitajFajl(kFolder + ime); }

TEST(Slike, CodesAsPhonesAndScannersGiveThemBackAreReadExactly) {
    const struct {
        const char* fajl;
        std::vector<std::string> kodovi;
    } kSlucajevi[] = {
        {"nalog.png", {kA}},                // as the command writes it
        {"telefon.jpg", {kA}},              // smaller, turned 13°, blurred, grainy, JPEG 50
        {"tri.jpg", {kB, kC, kA}},          // three on a scanned page, in reading order
        {"okrenut.gif", {kC}},              // a quarter turn, transparent, interlaced
        {"umanjen.bmp", {kB}},              // 24-bit BMP, under 3 pixels a module
    };
    for (const auto& s : kSlucajevi) EXPECT_EQ(kodovi(fajl(s.fajl)), s.kodovi) << s.fajl;
}

TEST(Slike, AnyBytesOfACodeComeBackAsTheyWere) {
    // An invalid payload, a name on two lines, text that is not UTF-8: the reader
    // guesses no character set (a Shift-JIS guess would garble "Ž").
    for (const std::string& sadrzaj :
         {std::string("K:PR|V:01|C:1|R:840000074332484319|N:Ž\r\nKalnor|I:RSD1,00"),
          std::string("\xC8\xE8\xBE\x9E nije UTF-8"), std::string(900, 'Z')}) {
        const std::string png = qr::png(qr::simbol(sadrzaj), 3);
        EXPECT_EQ(kodovi(png), std::vector<std::string>{sadrzaj});
    }
}

// A PNG chunk with its length and CRC.
std::string komad(const std::string& vrsta, const std::string& podaci) {
    auto be = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    const std::string telo = vrsta + podaci;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(telo.data()), telo.size());
    return be(static_cast<std::uint32_t>(podaci.size())) + telo + be(static_cast<std::uint32_t>(crc));
}

// The bytes of `s` with `n` of them from `na` replaced by `sa`.
std::string zameni(std::string s, std::size_t na, const std::string& sa) {
    return s.replace(na, sa.size(), sa);
}

TEST(Slike, BrokenAndHostileFilesAreRefusedWithTheirReason) {
    const std::string png = fajl("nalog.png"), jpg = fajl("telefon.jpg");
    const std::string gif = fajl("okrenut.gif"), bmp = fajl("umanjen.bmp");
    const std::size_t sof = jpg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    const std::string velikiPng =
        "\x89PNG\r\n\x1a\n" +
        komad("IHDR", std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0\x08\x00\x00\x00\x00", 13)) +
        komad("IDAT", "x") + komad("IEND", "");
    const struct {
        const char* slucaj;
        std::string bajtovi;
        const char* razlog;
    } kSlucajevi[] = {
        {"prazan", "", "fajl je prazan"},
        {"tekst", "K:PR|V:01", "nije slika (PNG, JPEG, GIF ili BMP)"},
        {"PNG odsečen", png.substr(0, png.size() / 2), "slika je nepotpuna ili oštećena (PNG: "},
        {"JPEG odsečen", jpg.substr(0, jpg.size() / 2),
         "slika je nepotpuna ili oštećena (JPEG: Premature end of JPEG file)"},
        {"GIF odsečen", gif.substr(0, gif.size() / 2), "slika je nepotpuna ili oštećena (GIF: "},
        {"BMP odsečen", bmp.substr(0, bmp.size() / 2),
         "slika je nepotpuna ili oštećena (BMP: fajl se završava pre kraja slike)"},
        {"samo zaglavlje GIF-a", "GIF89a", "slika je nepotpuna ili oštećena (GIF: "},
        {"PNG 100000 × 100000", velikiPng, "slika je prevelika: 100000 × 100000 piksela"},
        {"JPEG 65000 × 65000", zameni(jpg, sof + 5, "\xFD\xE8\xFD\xE8"),
         "slika je prevelika: 65000 × 65000 piksela"},
        {"GIF 65535 × 65535", zameni(gif, 6, "\xFF\xFF\xFF\xFF"),
         "slika je prevelika: 65535 × 65535 piksela"},
        {"BMP 60000 × 60000", zameni(bmp, 18, std::string("\x60\xEA\0\0\x60\xEA\0\0", 8)),
         "slika je prevelika: 60000 × 60000 piksela"},
    };
    for (const auto& s : kSlucajevi) {
        const std::string g = greska(s.bajtovi);
        EXPECT_EQ(g.substr(0, std::string(s.razlog).size()), s.razlog) << s.slucaj << ": " << g;
    }
}

TEST(Slike, FilesAndNames) {
    EXPECT_THROW(qr::procitajFajl(kFolder + "nema.png"), qr::GreskaSlike);
    EXPECT_THROW(qr::procitajFajl(kFolder), qr::GreskaSlike);
    for (const char* ime : {"a.png", "B.JPG", "c.jpeg", "d.JFIF", "e.gif", "f.Bmp"})
        EXPECT_TRUE(qr::imeSlike(ime)) << ime;
    for (const char* ime : {"napravi.sh", "png", "a.pdf", "a.png.txt", ""})
        EXPECT_FALSE(qr::imeSlike(ime)) << ime;
}

#if !defined(_WIN32) && !defined(KB_BEZ_KOMANDE)
// The command over a folder and over files that are not pictures: a line a code, a line
// for each file without one, and every other file still read.
TEST(Slike, TheCommandJudgesEveryCodeOfAFolder) {
    const std::string tmp = ::testing::TempDir() + "kb_slike_" + std::to_string(getpid());
    std::filesystem::create_directories(tmp + "/pod");
    std::filesystem::copy_file(kFolder + "nalog.png", tmp + "/pod/z.png");
    const std::string neispravan = "K:PR|V:01|C:1|R:840000074332484319|N:SUD|I:RSD1,00";
    {
        std::ofstream(tmp + "/a.png", std::ios::binary)
            << qr::png(qr::simbol(neispravan), 4);
        std::ofstream(tmp + "/b.gif", std::ios::binary) << "GIF89a";
        std::ofstream(tmp + "/beleska.txt") << "nije slika";
    }
    const clitest::Result r = clitest::run("proveri slika " + tmp + " " + tmp + "/nema.png", "");
    EXPECT_EQ(r.out, tmp + "/a.png\t1\tgreška: R: kontrolni broj računa nije ispravan; SF: nedostaje obavezno polje\t" +
                         neispravan + "\n" + tmp +
                         "/b.gif\t-\tgreška: slika je nepotpuna ili oštećena (GIF: " +
                         "No screen descriptor detected)\n" + tmp + "/pod/z.png\t1\tispravan\t" +
                         kA + "\n" + tmp + "/nema.png\t-\tgreška: fajl se ne može pročitati: " +
                         "No such file or directory\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(clitest::run("proveri slika " + kFolder, "").status, 0);
    const clitest::Result bez = clitest::run("proveri slika", "");
    EXPECT_EQ(bez.status, 2);
    EXPECT_NE(bez.err.find("navedite slike ili foldere sa slikama"), std::string::npos);
    std::filesystem::remove_all(tmp);
}
#endif

}  // namespace
