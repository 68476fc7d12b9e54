// A table of slips read as "ips --csv" reads it, against what the table reader
// promises: the same header and rows whether the source hands the bytes over at once
// or in pieces of any size; the header, every row's text and every cell well-formed
// UTF-8, the cells trimmed and, for a record that is no row, empty; rows numbered 1, 2,
// 3, ...; and each row without an error, made a slip (what it leaves empty from a
// default slip), built into a payload that reads back valid. Each input is read with
// no encoding given and with each of the three given.
//
// Without an encoding given, the reader tells a code page from the bytes at hand at
// the first record that is not ASCII, and pieces may hold fewer of them: the rows are
// the same at once and in pieces there only where nothing is told (a byte order mark,
// or ASCII throughout), and elsewhere up to the first record that is not ASCII.
//
// Input: the table's bytes; its first byte also chooses the sizes of the pieces.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/csv.h"
#include "engine/ips.h"
#include "engine/kodiranje.h"
#include "engine/nalozi.h"
#include "engine/tabela.h"
#include "engine/utf8.h"

namespace {

using engine::kodiranje::Kodiranje;
using engine::tabela::Red;

[[noreturn]] void fail(const std::string& what, std::string_view a = {}, std::string_view b = {}) {
    std::fprintf(stderr, "%s\n", what.c_str());
    if (!a.empty()) std::fprintf(stderr, "--\n%.*s", static_cast<int>(a.size()), a.data());
    if (!b.empty()) std::fprintf(stderr, "--\n%.*s", static_cast<int>(b.size()), b.data());
    std::abort();
}

bool ascii(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return (c & 0x80) == 0; });
}

// A read, one line a row, to compare and to show: the header's error, separator, line
// ending and text, then each row's number, error (a "*" where the encoding may be the
// cause), text and cells.
struct Procitano {
    std::string ispis;
    std::vector<std::size_t> krajevi;  // where the header's line and each row's end
    bool zaglavljeAscii = true;
    // The rows up to the last one not empty before the first whose text is not ASCII:
    // the same however the bytes come when nothing is told before them.
    std::size_t pouzdanih = 0;
    bool neAscii = false;

    std::string_view do_(std::size_t redova) const {
        return std::string_view(ispis).substr(0, krajevi[std::min(redova, krajevi.size() - 1)]);
    }
};

void utf8(std::string_view t, const char* sta, const Procitano& p) {
    if (engine::utf8::neispravan(t) != std::string_view::npos)
        fail(std::string(sta) + " not well-formed UTF-8", p.ispis);
}

// A row without an error as the command makes it a slip: built, or refused naming a
// field; what is built reads back valid.
void nalog(const Red& r, const Procitano& p) {
    static const engine::ips::Nalog kPrazno;
    engine::ips::nalozi::RedNaloga red;
    if (const auto zasto = engine::ips::nalozi::procitajRed(r.celije, kPrazno, false, red)) {
        if (zasto->empty()) fail("a row refused without a reason", p.ispis);
        return;
    }
    if (red.latinica) engine::ips::uLatinicu(red.nalog);
    std::string payload;
    if (const auto g = engine::ips::sastavi(red.nalog, payload)) {
        if (!payload.empty()) fail("refused, but written", payload);
        if (g->razlog.empty() || (!g->polje.empty() && !engine::ips::polje(g->polje)))
            fail("a slip refused without its reason or with no field's tag", p.ispis);
        return;
    }
    engine::ips::Nalog procitan;
    const std::vector<engine::ips::Greska> greske = engine::ips::procitajSve(payload, procitan);
    if (!greske.empty())
        fail("built from row " + std::to_string(r.broj) +
                 ", not read back valid: " + greske.front().polje + ": " + greske.front().razlog,
             payload + "\n", p.ispis);
}

void red(const Red& r, Procitano& p, bool nalozi) {
    p.ispis += std::to_string(r.broj) + "!" + r.greska.tekst + (r.greska.kodiranje ? "*" : "") +
               " <- " + r.tekst;
    for (const std::string& c : r.celije) (p.ispis += "|") += c;
    p.ispis += "\n";
    p.krajevi.push_back(p.ispis.size());

    if (r.broj != p.krajevi.size() - 1) fail("rows not numbered 1, 2, 3, ...", p.ispis);
    utf8(r.tekst, "a row's text", p);
    if (r.celije.size() != engine::ips::nalozi::kKolone.size())
        fail("cells not by the columns read", p.ispis);
    for (const std::string& c : r.celije) {
        utf8(c, "a cell", p);
        if (engine::csv::obrezi(c) != c) fail("a cell not trimmed", p.ispis);
        if (r.greska && !c.empty()) fail("a cell of a record that is no row", p.ispis);
    }
    if (!p.neAscii && !ascii(r.tekst)) p.neAscii = true;
    if (!p.neAscii && r.greska.tekst != "prazan red") p.pouzdanih = r.broj;
    if (nalozi && !r.greska) nalog(r, p);
}

// Reads `ulaz` whole (no `seme`), or handed over in pieces of 1 to 32 bytes, their
// sizes drawn from `seme`; the slips of the rows made when `nalozi`.
Procitano procitaj(std::string_view ulaz, std::optional<Kodiranje> k,
                   std::optional<std::uint8_t> seme, bool nalozi) {
    std::size_t at = 0;
    std::uint32_t stanje = seme.value_or(0);
    const std::uint32_t najduzi = 1 + (stanje & 31);
    engine::tabela::Citac citac(
        [&](char* u, std::size_t najvise) -> long {
            std::size_t n = std::min(najvise, ulaz.size() - at);
            if (seme) {
                stanje = stanje * 1103515245u + 12345u;
                n = std::min<std::size_t>(n, 1 + (stanje >> 16) % najduzi);
            }
            std::memcpy(u, ulaz.data() + at, n);
            at += n;
            return static_cast<long>(n);
        },
        k);
    Procitano p;
    const engine::tabela::Greska g = citac.zaglavlje(engine::ips::nalozi::kolone());
    p.zaglavljeAscii = ascii(citac.tekstZaglavlja());
    p.ispis = g.tekst + (g.kodiranje ? "*" : "") + "|" + citac.separator() + "|" +
              std::string(citac.krajReda()) + "|" + citac.tekstZaglavlja() + "\n";
    p.krajevi.push_back(p.ispis.size());
    if (g) return p;
    utf8(citac.tekstZaglavlja(), "the header", p);
    if (std::string_view(",;\t").find(citac.separator()) == std::string_view::npos)
        fail("a separator of none", p.ispis);
    if (citac.krajReda() != "\n" && citac.krajReda() != "\r\n")
        fail("a line ending of none", p.ispis);
    Red r;
    while (citac.sledeci(r)) red(r, p, nalozi);
    if (citac.greskaCitanja()) fail("a source that never fails read as failing");
    if (at != ulaz.size()) fail("the table not read to its end", p.ispis);
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view ulaz(reinterpret_cast<const char*>(data), size);
    const std::uint8_t seme = size > 0 ? data[0] : 0;
    const bool bom = ulaz.starts_with("\xEF\xBB\xBF");
    const bool asciiPosle = ascii(ulaz.substr(bom ? 3 : 0));

    const std::array<std::optional<Kodiranje>, 4> kodiranja{
        std::nullopt, Kodiranje::Utf8, Kodiranje::Windows1250, Kodiranje::Windows1251};
    std::array<std::string, 4> ispisi;
    for (std::size_t i = 0; i < kodiranja.size(); ++i) {
        const std::optional<Kodiranje> k = kodiranja[i];
        const bool isto = k || bom || asciiPosle;
        const Procitano odjednom = procitaj(ulaz, k, std::nullopt, true);
        const Procitano uKomadima = procitaj(ulaz, k, seme, !isto);
        const std::string_view a = odjednom.ispis, b = uKomadima.ispis;
        if (isto) {
            if (a != b) fail("read in pieces, other rows", a, b);
        } else if (odjednom.zaglavljeAscii && uKomadima.zaglavljeAscii) {
            const std::size_t n = odjednom.pouzdanih;
            if (odjednom.do_(n) != uKomadima.do_(n))
                fail("read in pieces, other rows before any is told", a, b);
        }
        ispisi[i] = odjednom.ispis;
    }
    // ASCII after a byte order mark reads the same in every encoding, or none given.
    if (asciiPosle)
        for (const std::string& a : ispisi)
            if (a != ispisi[1]) fail("ASCII read otherwise in another encoding", ispisi[1], a);
    return 0;
}
