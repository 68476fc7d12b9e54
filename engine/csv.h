#pragma once
// The CSV syntax of the court's tables (RFC 4180, as spreadsheets write it): records
// ended by a line break (CR LF or LF) outside quotes; cells between separators; a cell
// that begins with a quote is quoted, "" standing in it for one quote, and may hold
// separators and line breaks. A quote within an unquoted cell is a character like any
// other, as spreadsheets read it. Text here is bytes: the separators, the quote and
// the line breaks are ASCII, the same in UTF-8 and in both Windows code pages.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::csv {

// Finds where a record ends, over bytes that may come in several pieces.
class Skener {
public:
    // `separatori`: the bytes that end a cell (one, or the candidates of a header).
    explicit Skener(std::string_view separatori);

    // Begins a record.
    void pocni() {
        stanje_ = PocetakCelije;
        lomova_ = 0;
        prviLom_ = std::string_view::npos;
    }
    // Scans `t` from `od` (where the last call stopped; `t` begins with the record):
    // the position of the line feed that ends the record, or npos when `t` ends first.
    std::size_t kraj(std::string_view t, std::size_t od);
    // Whether the scan stands within a quoted cell (at the end: a quote left open).
    bool otvoren() const { return stanje_ == UNavodnicima; }
    // Line feeds within quoted cells so far, and the first one's position.
    std::size_t lomova() const { return lomova_; }
    std::size_t prviLom() const { return prviLom_; }

private:
    enum Stanje : unsigned char { PocetakCelije, Celija, UNavodnicima, PosleNavodnika };
    std::array<bool, 256> separator_{};
    Stanje stanje_ = PocetakCelije;
    std::size_t lomova_ = 0;
    std::size_t prviLom_ = std::string_view::npos;
};

// The cells of a record (without its line ending), unquoted and trimmed (obrezi).
void celije(std::string_view zapis, char sep, std::vector<std::string>& celije);

// A cell without the blanks, tabs and no-break spaces (U+00A0, U+2007, U+202F) at its
// ends, as a spreadsheet's cell often has them from a copied text.
std::string_view obrezi(std::string_view celija);

// The lines of a cell (split at CR LF or LF), each trimmed.
void redovi(std::string_view celija, std::vector<std::string>& redovi);

// Appends a cell to `out` as written, quoted where it holds the separator, a quote or
// a line break.
void polje(std::string& out, std::string_view tekst, char sep);

// The separators a header's text has outside quotes (",", ";" or a tab), the most
// frequent first; among as frequent, a tab, then ";", then "," (a column's name more
// likely holds a comma than the others).
std::string separatori(std::string_view zaglavlje);

// A header's name as columns are matched by it: trimmed, ASCII letters in lower case,
// č and ć as c, š as s, ž as z, đ as `dj` ("dj" or "d"), blanks and dashes within as
// "_": "Račun platioca" and "RACUN-PLATIOCA" are "racun_platioca".
std::string kljuc(std::string_view naziv, std::string_view dj = "dj");

}  // namespace engine::csv
