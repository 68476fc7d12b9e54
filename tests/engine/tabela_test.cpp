// Tables as offices export them, read a record at a time: each case read whole and in
// pieces of 1 and 5 bytes (as a pipe may hand them over), with the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/csv.h"
#include "engine/tabela.h"

namespace {

using engine::kodiranje::Kodiranje;
using engine::tabela::Citac;
using engine::tabela::Kolona;

// What a table reads as: the header's error, or its separator, then a line a row:
// "number|cell|cell|..." or "number!error", and the record's text after " <- ".
std::string procitaj(const std::string& ulaz, const std::vector<Kolona>& kolone,
                     std::optional<Kodiranje> k, std::size_t komad) {
    std::size_t at = 0;
    Citac c(
        [&](char* u, std::size_t najvise) {
            const std::size_t n = std::min({najvise, komad, ulaz.size() - at});
            std::memcpy(u, ulaz.data() + at, n);
            at += n;
            return static_cast<long>(n);
        },
        k);
    if (const auto g = c.zaglavlje(kolone)) return "zaglavlje!" + g.tekst + (g.kodiranje ? "*" : "");
    std::string out = std::string("sep ") + (c.separator() == '\t' ? "\\t" : std::string(1, c.separator())) +
                      (c.krajReda() == "\r\n" ? " crlf" : " lf") + " " + c.tekstZaglavlja() + "\n";
    engine::tabela::Red r;
    while (c.sledeci(r)) {
        out += std::to_string(r.broj);
        if (r.greska) {
            out += "!" + r.greska.tekst + (r.greska.kodiranje ? "*" : "");
        } else {
            for (const std::string& s : r.celije) out += "|" + s;
        }
        out += " <- " + r.tekst + "\n";
    }
    return out;
}

struct Slucaj {
    const char* ime;
    std::string ulaz;
    std::string procitano;
    std::optional<Kodiranje> kodiranje = std::nullopt;
};

void PrintTo(const Slucaj& s, std::ostream* os) { *os << s.ime; }

const std::vector<Kolona> kKolone = {{"racun"}, {"primalac"}, {"racun_platioca", false}};

const Slucaj kSlucajevi[] = {
    // RFC 4180: separators and doubled quotes in quoted cells, a record over two lines
    // (CR LF within), and the rows after it numbered as records.
    {"QuotedCells",
     "racun,primalac\r\n1,\"SUD, KALNOR \"\"A\"\"\"\r\n2,\"Pera\r\nŽupska 13\"\r\n3,x\r\n",
     "sep , crlf racun,primalac\n1|1|SUD, KALNOR \"A\"| <- 1,\"SUD, KALNOR \"\"A\"\"\"\n"
     "2|2|Pera\r\nŽupska 13| <- 2,\"Pera\r\nŽupska 13\"\n3|3|x| <- 3,x\n"},
    // A quote within an unquoted cell is a character; after a closing quote the rest
    // of the cell is kept.
    {"QuotesWithinCells", "racun;primalac\n5\" disk;\"a\"b\n", "sep ; lf racun;primalac\n1|5\" disk|ab| <- 5\" disk;\"a\"b\n"},
    // Empty records at the end are no rows; within the table, rows with an error.
    {"EmptyRecords", "racun;primalac\n\n1;a\n;;\n \n2;b\n\n;\r\n\n",
     "sep ; lf racun;primalac\n1!prazan red <- \n2|1|a| <- 1;a\n3!prazan red <- ;;\n4!prazan red <-  \n5|2|b| <- 2;b\n"},
    {"OnlyTrailingEmpty", "racun;primalac\n1;a\n;\n", "sep ; lf racun;primalac\n1|1|a| <- 1;a\n"},
    // A quote left open: that row's error, the quote closed in its text; the rows
    // after it read as rows.
    {"OpenQuote", "racun;primalac\n1;\"a\n2;b\n3;c", "sep ; lf racun;primalac\n1!navodnik nije zatvoren <- 1;\"a\"\n2|2|b| <- 2;b\n3|3|c| <- 3;c\n"},
    {"Counts", "racun;primalac\n1;a;x\n2\n", "sep ; lf racun;primalac\n1!broj kolona u redu (3) nije kao u zaglavlju (2) <- 1;a;x\n2!broj kolona u redu (1) nije kao u zaglavlju (2) <- 2\n"},
    // Blanks, tabs and no-break spaces trimmed from cells, quoted ones too.
    {"Trimmed", "racun;primalac\n\u00A0 1\t;\" \u202Fa b\u2007\"\n", "sep ; lf racun;primalac\n1|1|a b| <- \u00A0 1\t;\" \u202Fa b\u2007\"\n"},
    // Names whatever their case, diacritics and blanks; the separator that finds them.
    {"Names", "\"Iznos, din\";Primalac ; RAČUN;Račun platioca\n1;a;2;3\n",
     "sep ; lf \"Iznos, din\";Primalac ; RAČUN;Račun platioca\n1|2|a|3 <- 1;a;2;3\n"},
    {"CommaWhereItFindsTheColumns", "a;b;c;d,racun,primalac\n", "sep , lf a;b;c;d,racun,primalac\n"},
    {"Tab", "Racun\tPrimalac\n1\t\"a\tb\"\n", "sep \\t lf Racun\tPrimalac\n1|1|a\tb| <- 1\t\"a\tb\"\n"},
    {"MissingColumn", "racun;iznos\n", "zaglavlje!zaglavlje tabele nema kolonu primalac"},
    {"NoHeader", "", "zaglavlje!na ulazu nema zaglavlja tabele"},
    // Encodings: the byte order mark skipped; the code pages told from the bytes.
    {"Bom", "\xEF\xBB\xBFracun;primalac\n1;Đorđe\n", "sep ; lf racun;primalac\n1|1|Đorđe| <- 1;Đorđe\n"},
    {"Utf16", "\xFF\xFEr\0", "zaglavlje!tabela je sačuvana kao UTF-16 (\"Unicode tekst\"); sačuvajte je kao CSV"},
    {"Windows1250", "Ra\xE8un;Primalac\r\n1;\xD0or\xF0" "e Petrovi\xE6\r\n",
     "sep ; crlf Račun;Primalac\n1|1|Đorđe Petrović| <- 1;Đorđe Petrović\n"},
    {"Windows1251", "racun,primalac\n1,\xD1\xF3\xE4\n", "sep , lf racun,primalac\n1|1|Суд| <- 1,Суд\n"},
    // A row that does not tell, with nothing after it that does: its error.
    {"NotTold", "racun;primalac\n1;\xE8\n",
     "sep ; lf racun;primalac\n1!kodiranje reda nije prepoznato* <- 1;\uFFFD\n"},
    // A row not in the encoding told from the rows before it.
    {"Utf8ThenNot", "racun;primalac\n1;Petrović Đorđe Niš\n2;\xE8" "a\n",
     "sep ; lf racun;primalac\n1|1|Petrović Đorđe Niš| <- 1;Petrović Đorđe Niš\n"
     "2!red nije u kodiranju utf-8 prepoznatom u tabeli* <- 2;\uFFFDa\n"},
    {"Windows1250ThenUtf8", "racun;primalac\n1;Petrovi\xE6\n2;Petrović\n",
     "sep ; lf racun;primalac\n1|1|Petrović| <- 1;Petrović\n2!red nije u kodiranju windows-1250 prepoznatom u tabeli* <- 2;PetroviÄ‡\n"},
    // Given: taken as given; a byte the code page lacks is the row's error.
    {"Given", "racun;primalac\n1;\xE8\n2;\x98\n",
     "sep ; lf racun;primalac\n1|1|č| <- 1;č\n2!red nije u kodiranju windows-1250 (bajt 0x98)* <- 2;\uFFFD\n",
     Kodiranje::Windows1250},
};

class Table : public ::testing::TestWithParam<Slucaj> {};

TEST_P(Table, RowsAsRecords) {
    const Slucaj& s = GetParam();
    EXPECT_EQ(procitaj(s.ulaz, kKolone, s.kodiranje, s.ulaz.size() + 1), s.procitano);
    for (const std::size_t komad : {1, 5})
        EXPECT_EQ(procitaj(s.ulaz, kKolone, s.kodiranje, komad), s.procitano) << komad << "-byte pieces";
}

INSTANTIATE_TEST_SUITE_P(Tables, Table, ::testing::ValuesIn(kSlucajevi),
                         [](const auto& info) { return std::string(info.param.ime); });

// The encoding is told from the bytes at hand when the first row that is not ASCII
// comes: read whole, the rows after a row that does not tell decide for it; handed over
// a byte at a time, that row has its error and a later row decides.
TEST(TableReader, ToldFromTheBytesAtHand) {
    const std::string ulaz = "racun;primalac\n1;\xE8\n2;Petrovi\xE6\n";
    EXPECT_EQ(procitaj(ulaz, kKolone, std::nullopt, ulaz.size()),
              "sep ; lf racun;primalac\n1|1|č| <- 1;č\n2|2|Petrović| <- 2;Petrović\n");
    EXPECT_EQ(procitaj(ulaz, kKolone, std::nullopt, 1),
              "sep ; lf racun;primalac\n1!kodiranje reda nije prepoznato* <- 1;\uFFFD\n"
              "2|2|Petrović| <- 2;Petrović\n");
}

// A stray quote far from the table's end is given up on after a bounded number of
// lines: the rows after it are read as rows, and no more of the table is held.
TEST(TableReader, StrayQuoteDoesNotSwallowTheTable) {
    std::string ulaz = "racun;primalac\n1;\"a\n";
    for (int i = 2; i <= 3000; ++i) ulaz += std::to_string(i) + ";b\n";
    const std::string procitano = procitaj(ulaz, kKolone, std::nullopt, 4096);
    EXPECT_EQ(procitano.substr(0, procitano.find('\n', procitano.find('\n') + 1) + 1),
              "sep ; lf racun;primalac\n1!navodnik nije zatvoren <- 1;\"a\"\n");
    EXPECT_NE(procitano.find("\n3000|3000|b| <- 3000;b\n"), std::string::npos);
}

// Past the bound of line breaks a quote is a stray one even where it closes further
// on: the same rows whole as in pieces, which give up on it before its end comes.
TEST(TableReader, StrayQuoteClosedPastTheBound) {
    std::string ulaz = "racun;primalac\n1;\"a\n";
    for (int i = 0; i < 1000; ++i) ulaz += "b\n";
    ulaz += "\";c\n2;d\n";
    const std::string procitano = procitaj(ulaz, kKolone, std::nullopt, ulaz.size());
    EXPECT_EQ(procitano.substr(0, procitano.find('\n', procitano.find('\n') + 1) + 1),
              "sep ; lf racun;primalac\n1!navodnik nije zatvoren <- 1;\"a\"\n");
    for (const std::size_t komad : {1, 4096})
        EXPECT_EQ(procitaj(ulaz, kKolone, std::nullopt, komad), procitano) << komad << "-byte pieces";
}

TEST(Cells, LinesQuotedAndNames) {
    std::vector<std::string> redovi;
    engine::csv::redovi("JP EPS \r\n BALKANSKA 13\nBEOGRAD", redovi);
    EXPECT_EQ(redovi, (std::vector<std::string>{"JP EPS", "BALKANSKA 13", "BEOGRAD"}));
    const auto polje = [](std::string_view t) {
        std::string out = "x;";
        engine::csv::polje(out, t, ';');
        return out;
    };
    EXPECT_EQ(polje("a;b"), "x;\"a;b\"");
    EXPECT_EQ(polje("a,\"b\"\r\n"), "x;\"a,\"\"b\"\"\r\n\"");
    EXPECT_EQ(polje("a,b"), "x;a,b");
    EXPECT_EQ(engine::csv::kljuc(" OPŠTINA "), "opstina");
    EXPECT_EQ(engine::csv::kljuc("Račun-platioca"), "racun_platioca");
    EXPECT_EQ(engine::csv::kljuc("Đak"), "djak");
    EXPECT_EQ(engine::csv::kljuc("Đak", "d"), "dak");
}

}  // namespace
