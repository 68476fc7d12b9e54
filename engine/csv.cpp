/*
 * Implements the CSV syntax described in the header over raw bytes. Skener keeps its quote state
 * between calls to kraj, so a record's bytes may arrive in several pieces, and pocni resets that
 * state for the next record. celije splits one finished record into unquoted cells, trimmed by
 * obrezi and razmak, and redovi splits a cell into lines. polje writes a cell back, quoting it
 * where needed, and separatori ranks the candidate separators of a header, the kind of set
 * Skener's constructor takes.
 */
#include "engine/csv.h"

#include <cstring>

namespace engine::csv {

Skener::Skener(std::string_view separatori) {
    // Bytes index the table as unsigned char, so a byte above 127 still lands within its 256
    // entries.
    for (const char s : separatori) separator_[static_cast<unsigned char>(s)] = true;
}

std::size_t Skener::kraj(std::string_view t, std::size_t od) {
    for (std::size_t i = od; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        // Trace of `a,"x\ny"\n` from index 0: the quote at 2 enters UNavodnicima, and the line
        // feed at 4 is counted with prviLom_ = 4. The quote at 6 leads to PosleNavodnika, and the
        // line feed at 7 falls through to Celija and is returned.
        switch (stanje_) {
        case UNavodnicima:
            if (c == '"') {
                stanje_ = PosleNavodnika;
            } else if (c == '\n') {
                if (lomova_++ == 0) prviLom_ = i;
            }
            break;
        case PocetakCelije:
        case PosleNavodnika:
            if (c == '"') {
                // An opening quote, or the second of "" within a quoted cell.
                stanje_ = UNavodnicima;
                break;
            }
            [[fallthrough]];
        case Celija:
            if (c == '\n') return i;
            // Only a separator leads to PocetakCelije, so only a quote right after it, or at the
            // record's start, opens a quoted cell.
            stanje_ = separator_[c] ? PocetakCelije : Celija;
            break;
        }
    }
    return std::string_view::npos;
}

namespace {

// The length of the blank at the front (or, with `straga`, at the back) of `t`; 0
// for none.
std::size_t razmak(std::string_view t, bool straga) {
    if (t.empty()) return 0;
    const char c = straga ? t.back() : t.front();
    if (c == ' ' || c == '\t') return 1;
    // The UTF-8 forms of the three no-break spaces the header names; each counts as one blank of
    // its byte length.
    for (const std::string_view b : {"\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\xAF"}) {
        if (t.size() >= b.size() &&
            (straga ? t.substr(t.size() - b.size()) : t.substr(0, b.size())) == b)
            return b.size();
    }
    return 0;
}

void obreziNaMestu(std::string& s) {
    const std::string_view o = obrezi(s);
    if (o.size() == s.size()) return;
    const std::size_t od = static_cast<std::size_t>(o.data() - s.data());
    // The tail is erased first, so the offset od still points at the kept text when the front is
    // erased.
    s.erase(od + o.size());
    s.erase(0, od);
}

}  // namespace

void celije(std::string_view z, char sep, std::vector<std::string>& celije) {
    std::size_t n = 0;
    const auto nova = [&]() -> std::string& {
        // Strings left from an earlier, longer record are reused and cleared, so their storage is
        // kept; resize(n) at the end drops the extras.
        if (n == celije.size()) celije.emplace_back();
        celije[n].clear();
        return celije[n++];
    };
    std::string* c = &nova();
    std::size_t i = 0;
    for (;;) {
        if (i < z.size() && z[i] == '"') {
            // A quoted cell up to its closing quote; what follows it, to the
            // separator, belongs to the cell as a spreadsheet reads it.
            for (++i; i < z.size(); ++i) {
                if (z[i] != '"') {
                    *c += z[i];
                } else if (i + 1 < z.size() && z[i + 1] == '"') {
                    *c += '"';
                    ++i;
                } else {
                    // Text after the closing quote, up to the separator, is appended: `"ab"c,d`
                    // gives "abc" and "d". An unclosed quote takes the rest of the record.
                    ++i;
                    break;
                }
            }
        }
        const auto* s = static_cast<const char*>(
            i < z.size() ? std::memchr(z.data() + i, sep, z.size() - i) : nullptr);
        const std::size_t kraj = s ? static_cast<std::size_t>(s - z.data()) : z.size();
        c->append(z.substr(i, kraj - i));
        // Trimming follows unquoting, so blanks inside the quotes at a cell's ends are removed as
        // well.
        obreziNaMestu(*c);
        if (!s) break;
        i = kraj + 1;
        c = &nova();
    }
    // An empty record still yields one empty cell.
    celije.resize(n);
}

std::string_view obrezi(std::string_view t) {
    while (const std::size_t n = razmak(t, false)) t.remove_prefix(n);
    while (const std::size_t n = razmak(t, true)) t.remove_suffix(n);
    return t;
}

void redovi(std::string_view celija, std::vector<std::string>& redovi) {
    redovi.clear();
    for (;;) {
        const std::size_t lf = celija.find('\n');
        std::string_view red = celija.substr(0, lf);
        if (!red.empty() && red.back() == '\r') red.remove_suffix(1);
        redovi.emplace_back(obrezi(red));
        if (lf == std::string_view::npos) return;
        celija.remove_prefix(lf + 1);
    }
}

void polje(std::string& out, std::string_view tekst, char sep) {
    const char posebni[] = {sep, '"', '\r', '\n'};
    if (tekst.find_first_of(std::string_view(posebni, 4)) == std::string_view::npos) {
        out.append(tekst);
        return;
    }
    out += '"';
    for (const char c : tekst) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string separatori(std::string_view zaglavlje) {
    // By preference among as frequent: a tab, then ";", then ",".
    constexpr char kRedom[] = {'\t', ';', ','};
    std::size_t broj[3] = {};
    bool navodnici = false;
    for (const char c : zaglavlje) {
        // Separators between quotes are not counted.
        if (c == '"') navodnici = !navodnici;
        for (std::size_t k = 0; k < 3; ++k)
            if (!navodnici && c == kRedom[k]) ++broj[k];
    }
    std::string out;
    for (std::size_t k = 0; k < 3; ++k) {
        if (broj[k] == 0) continue;
        std::size_t i = 0;
        while (i < out.size() && broj[std::string_view(kRedom, 3).find(out[i])] >= broj[k]) ++i;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(i), kRedom[k]);
    }
    return out;
}

std::string kljuc(std::string_view naziv, std::string_view dj) {
    // The Serbian Latin letters with diacritics, in UTF-8, and what they are matched as.
    struct Slovo {
        std::string_view utf8, kao;
    };
    const Slovo kSlova[] = {
        {"\xC4\x8C", "c"}, {"\xC4\x8D", "c"}, {"\xC4\x86", "c"}, {"\xC4\x87", "c"},
        {"\xC5\xA0", "s"}, {"\xC5\xA1", "s"}, {"\xC5\xBD", "z"}, {"\xC5\xBE", "z"},
        {"\xC4\x90", dj},  {"\xC4\x91", dj},
    };
    const std::string_view t = obrezi(naziv);
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        // A run of blanks, dashes and underscores becomes one "_". A leading or trailing dash
        // survives trimming, so it gives a "_" at that end.
        if (c == ' ' || c == '\t' || c == '-' || c == '_') {
            if (out.empty() || out.back() != '_') out += '_';
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c | 0x20);
            continue;
        }
        const Slovo* s = nullptr;
        for (const Slovo& k : kSlova)
            if (t.substr(i, 2) == k.utf8) s = &k;
        if (s) {
            out += s->kao;
            // The second byte of the two-byte letter is skipped. Bytes matched by no entry,
            // including other non-ASCII letters, are copied unchanged.
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine::csv
