#pragma once
// A table as the court's offices have them (a spreadsheet's CSV export, or a file a
// program wrote) read a record at a time, whatever its size: the header, whose names
// say where the columns the caller reads stand, then the data rows, each with its
// cells in UTF-8 and, for a record that is no row of the table, why not.
//
// The encoding is UTF-8 (a byte order mark before the header is skipped), Windows-1250
// or Windows-1251: given, or told from the bytes at the first record that is not
// ASCII (engine/kodiranje.h); the separator is ",", ";" or a tab, as the header has it;
// the syntax is engine/csv.h's. Empty records at the end of the table are no rows.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/csv.h"
#include "engine/kodiranje.h"

namespace engine::tabela {

// A column the caller reads: its name as csv::kljuc gives it ("racun_platioca"), and
// whether a header without it is refused.
struct Kolona {
    std::string_view ime;
    bool obavezna = true;
};

// Why the table, or one of its records, cannot be read; `kodiranje` when the cause may
// be a wrong encoding, for the caller to say how to give the right one.
struct Greska {
    std::string tekst;
    bool kodiranje = false;
    explicit operator bool() const { return !tekst.empty(); }
};

struct Red {
    std::size_t broj = 0;             // data rows counted from 1, a record each
    std::string tekst;                // the record as read, in UTF-8, without its line ending
    std::vector<std::string> celije;  // by the columns read, trimmed; empty for one absent
    Greska greska;                    // why the record is no row: "prazan red", ...
};

// The next bytes, up to `najvise`, into `u`: how many, 0 at the end, below 0 on an error.
using Izvor = std::function<long(char* u, std::size_t najvise)>;

class Citac {
public:
    // Reads from `izvor`, in `kodiranje` when given.
    explicit Citac(Izvor izvor, std::optional<kodiranje::Kodiranje> kodiranje = std::nullopt);

    // Reads the header and finds `kolone` in it. Refused: no header, a header in UTF-16
    // or not in the encoding, a required column missing.
    Greska zaglavlje(const std::vector<Kolona>& kolone);
    // The header as read, in UTF-8, without a byte order mark.
    const std::string& tekstZaglavlja() const { return zaglavlje_; }
    // The separator: the one of the header's that finds the required columns, the most
    // frequent of several that do; ";" for a header of one column (Serbian Windows's
    // list separator).
    char separator() const { return sep_; }
    // The header's line ending: "\r\n" or "\n".
    std::string_view krajReda() const { return krajReda_; }

    // The next data row; false at the end of the table.
    bool sledeci(Red& red);
    // Whether reading stopped on an error of the source rather than at its end.
    bool greskaCitanja() const { return greskaCitanja_; }

private:
    bool dopuni();
    bool zapis(std::string_view& sirov, bool& otvoren);
    bool procitaj(Red& red, bool& prazan);
    void uUtf8(std::string_view sirov, std::string& tekst, Greska& greska);
    bool odluci(std::string_view sirov, Greska& greska);

    Izvor izvor_;
    std::optional<kodiranje::Kodiranje> dato_;
    kodiranje::Kodiranje kodiranje_ = kodiranje::Kodiranje::Utf8;
    bool odluceno_ = false;  // the encoding is given or told
    std::vector<char> buffer_;
    std::size_t pocetak_ = 0;  // first byte not yet read as a record
    std::size_t kraj_ = 0;     // end of the bytes held
    bool procitano_ = false;   // the source is at its end
    bool greskaCitanja_ = false;
    bool cr_ = false;  // the last record ended in CR LF

    std::string zaglavlje_;
    csv::Skener skener_{",;\t"};  // a cell ends at any of these in the header
    char sep_ = ';';
    std::string krajReda_ = "\n";
    std::size_t kolona_ = 0;
    std::vector<std::size_t> mesta_;  // where each column read stands; npos for none
    std::vector<std::string> polja_;
    std::size_t broj_ = 0;
    // Empty records not yet known to stand before a row: texts, each with its count.
    std::deque<std::pair<std::string, std::size_t>> prazni_;
    std::optional<Red> posle_;  // the row read after them
};

}  // namespace engine::tabela
