/*
 * Splits and writes the fields of CSV rows and finds columns by name: a header line is stripped of
 * its byte order mark, gives the separator, and is split like any row; each later row is split
 * with that separator, `kolona` looks up columns in the split header, and `polje` quotes fields on
 * the way out.
 */
#include "cli/csv.h"

namespace cli::csv {

namespace {

// Only spaces are trimmed; tabs stay.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string_view bezOznake(std::string_view zaglavlje) {
    if (zaglavlje.substr(0, 3) == "\xEF\xBB\xBF") zaglavlje.remove_prefix(3);
    return zaglavlje;
}

char separator(std::string_view zaglavlje) {
    // A header holding both characters gets ','; "Ime;Broj" gives ';'.
    return zaglavlje.find(';') != std::string_view::npos &&
                   zaglavlje.find(',') == std::string_view::npos
               ? ';'
               : ',';
}

bool podeli(std::string_view red, char sep, std::vector<std::string>& polja) {
    // There is always at least one field, so an empty row yields one empty field.
    polja.assign(1, std::string());
    bool navodnici = false;
    for (std::size_t i = 0; i < red.size(); ++i) {
        const char c = red[i];
        // A quote anywhere, not just at a field's start, toggles quoting.
        if (navodnici && c == '"' && i + 1 < red.size() && red[i + 1] == '"') {
            polja.back() += '"';
            ++i;
        } else if (c == '"') {
            navodnici = !navodnici;
        } else if (c == sep && !navodnici) {
            polja.emplace_back();
        } else {
            polja.back() += c;
        }
    }
    // The fields are still filled when the quote was left open.
    return !navodnici;
}

std::string polje(const std::string& text, char sep) {
    if (text.find_first_of(std::string{sep, '"', '\r', '\n'}) == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

std::size_t kolona(const std::vector<std::string>& zaglavlje, std::string_view ime,
                   std::string_view drugo) {
    for (std::size_t i = 0; i < zaglavlje.size(); ++i) {
        const std::string_view naziv = trimmed(zaglavlje[i]);
        // The first matching column wins when names repeat.
        if (naziv == ime || (!drugo.empty() && naziv == drugo)) return i;
    }
    return std::string::npos;
}

}  // namespace cli::csv
