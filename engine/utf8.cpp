#include "engine/utf8.h"

#include <cstdio>

namespace engine::utf8 {

Znak dekodiraj(std::string_view t, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char c = b(at);
    const std::size_t n = c < 0x80                 ? 1
                          : c >= 0xC2 && c <= 0xDF ? 2
                          : c >= 0xE0 && c <= 0xEF ? 3
                          : c >= 0xF0 && c <= 0xF4 ? 4
                                                   : 0;
    if (n == 0 || at + n > t.size()) return {0, 0};
    char32_t kod = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(at + i) & 0xC0) != 0x80) return {0, 0};
        kod = kod << 6 | (b(at + i) & 0x3F);
    }
    // Overlong forms (a lead byte of C0 or C1 is refused above), surrogates and code
    // points past U+10FFFF.
    if ((n == 3 && kod < 0x800) || (n == 4 && (kod < 0x10000 || kod > 0x10FFFF)) ||
        (kod >= 0xD800 && kod <= 0xDFFF))
        return {0, 0};
    return {kod, n};
}

std::size_t neispravan(std::string_view t) {
    for (std::size_t at = 0; at < t.size();) {
        if (static_cast<unsigned char>(t[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t n = dekodiraj(t, at).duzina;
        if (n == 0) return at;
        at += n;
    }
    return std::string_view::npos;
}

bool nevidljiv(char32_t kod) {
    struct Opseg {
        char32_t od, doKoda;
    };
    static constexpr Opseg kNevidljivi[] = {
        {0x00A0, 0x00A0},    // no-break space
        {0x00AD, 0x00AD},    // soft hyphen
        {0x034F, 0x034F},    // combining grapheme joiner
        {0x061C, 0x061C},    // Arabic letter mark
        {0x115F, 0x1160},    // Hangul fillers
        {0x1680, 0x1680},    // Ogham space mark
        {0x180B, 0x180E},    // Mongolian selectors and vowel separator
        {0x2000, 0x200F},    // blanks of other widths, zero-width characters, LRM, RLM
        {0x2028, 0x202F},    // line and paragraph separators, embeddings, narrow NBSP
        {0x205F, 0x206F},    // medium space, word joiner, invisible operators, isolates
        {0x3000, 0x3000},    // ideographic space
        {0x3164, 0x3164},    // Hangul filler
        {0xFE00, 0xFE0F},    // variation selectors
        {0xFEFF, 0xFEFF},    // byte order mark, zero-width no-break space
        {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
        {0xFFF9, 0xFFFB},    // interlinear annotation
        {0xE0000, 0xE0FFF},  // tags, variation selectors supplement
    };
    if (kontrolni(kod)) return true;
    if (kod < 0xA0) return false;
    for (const Opseg& o : kNevidljivi)
        if (kod >= o.od && kod <= o.doKoda) return true;
    return false;
}

namespace {

// The Serbian names of the invisible characters that text copied from web pages, PDFs
// and word processors brings most often; null for the others.
const char* ime(char32_t kod) {
    struct Ime {
        char32_t kod;
        const char* ime;
    };
    static constexpr Ime kImena[] = {
        {0x0009, "tabulator"},
        {0x000A, "prelom reda"},
        {0x000D, "povratak na početak reda"},
        {0x00A0, "tvrdi razmak"},
        {0x00AD, "meka crtica"},
        {0x2007, "razmak širine cifre"},
        {0x200B, "razmak nulte širine"},
        {0x200C, "nespajač nulte širine"},
        {0x200D, "spajač nulte širine"},
        {0x200E, "oznaka smera sleva nadesno"},
        {0x200F, "oznaka smera zdesna nalevo"},
        {0x202F, "uski tvrdi razmak"},
        {0x2060, "spajač reči"},
        {0xFEFF, "BOM, oznaka redosleda bajtova"},
    };
    for (const Ime& i : kImena)
        if (i.kod == kod) return i.ime;
    return nullptr;
}

}  // namespace

std::string_view zamena(char32_t kod) {
    switch (kod) {
    case 0x201C:
    case 0x201D:
    case 0x201E:
        return "obični navodnik \"";
    case 0x2018:
    case 0x2019:
        return "obični apostrof '";
    case 0x2013:
    case 0x2014:
    case 0x2212:
        return "obična crtica -";
    default:
        return {};
    }
}

std::string opis(std::string_view t, std::size_t at) {
    const Znak z = dekodiraj(t, at);
    if (nevidljiv(z.kod)) {
        char kod[16];
        std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(z.kod));
        const char* naziv = ime(z.kod);
        return naziv ? std::string(kod) + ", " + naziv : std::string(kod);
    }
    std::string out(1, '\'');
    out.append(t.substr(at, z.duzina)).push_back('\'');
    return out;
}

std::string odbijen(std::string_view t, std::size_t at, std::size_t redni) {
    const std::string znak = "znak " + std::to_string(redni);
    const Znak z = dekodiraj(t, at);
    if (z.duzina == 0) return znak + " nije ispravan UTF-8";
    std::string out = znak + " (" + opis(t, at) + ") nije dozvoljen";
    if (const std::string_view umesto = zamena(z.kod); !umesto.empty())
        out.append(", umesto njega piše se ").append(umesto);
    return out;
}

}  // namespace engine::utf8
