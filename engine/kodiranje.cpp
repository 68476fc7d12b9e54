#include "engine/kodiranje.h"

#include <array>

#include "engine/utf8.h"

namespace engine::kodiranje {

namespace {

// The upper halves of the two code pages as Microsoft publishes them (and glibc's
// iconv converts them; the tests compare every byte), rather than the system's
// converter: the same table gives the same text on Windows and on Linux, where
// Windows' own converter would give best-fit characters for the bytes a code page
// lacks and glibc would refuse them; and a look-up per byte converts a table of a
// million rows in a fraction of the time a call into a converter per row takes.
// clang-format off
constexpr char16_t k1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};
constexpr char16_t k1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};
// clang-format on

constexpr std::string_view kZamena = "\xEF\xBF\xBD";  // U+FFFD

// A byte's character written in UTF-8, ready to append: two or three bytes; none
// where the code page has no character.
struct Utf8Znak {
    char b[3];
    unsigned char n;
};

constexpr std::array<Utf8Znak, 128> uUtf8Tabelu(const char16_t (&strana)[128]) {
    std::array<Utf8Znak, 128> t{};
    for (std::size_t i = 0; i < 128; ++i) {
        const char16_t c = strana[i];
        if (c == 0)
            t[i] = {{0, 0, 0}, 0};
        else if (c < 0x800)
            t[i] = {{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
        else
            t[i] = {{static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))},
                    3};
    }
    return t;
}

constexpr std::array<Utf8Znak, 128> k1250Utf8 = uUtf8Tabelu(k1250);
constexpr std::array<Utf8Znak, 128> k1251Utf8 = uUtf8Tabelu(k1251);

std::size_t izUtf8(std::string_view t, std::string& out) {
    std::size_t prvi = std::string_view::npos;
    std::size_t od = 0;  // the start of the run of bytes copied as they are
    for (std::size_t at = 0; at < t.size();) {
        if (static_cast<unsigned char>(t[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t n = utf8::dekodiraj(t, at).duzina;
        if (n > 0) {
            at += n;
            continue;
        }
        out.append(t.substr(od, at - od)).append(kZamena);
        if (prvi == std::string_view::npos) prvi = at;
        od = ++at;
    }
    out.append(t.substr(od));
    return prvi;
}

std::size_t izStrane(std::string_view t, const std::array<Utf8Znak, 128>& tabela,
                     std::string& out) {
    std::size_t prvi = std::string_view::npos;
    out.reserve(out.size() + t.size() * 2);
    std::size_t od = 0;  // the start of the run of ASCII bytes copied as they are
    for (std::size_t at = 0; at < t.size(); ++at) {
        const auto b = static_cast<unsigned char>(t[at]);
        if (b < 0x80) continue;
        out.append(t.data() + od, at - od);
        od = at + 1;
        const Utf8Znak& z = tabela[b - 0x80];
        if (z.n > 0) {
            out.append(z.b, z.n);
            continue;
        }
        out.append(kZamena);
        if (prvi == std::string_view::npos) prvi = at;
    }
    out.append(t.data() + od, t.size() - od);
    return prvi;
}

// A letter of the Latin script with a diacritic, or of the Cyrillic.
constexpr bool slovo(char16_t c) {
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF);
}

bool asciiSlovo(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// Words' votes: a word (a run of letters, read as either code page) with letters of
// both the upper and the lower half is a Latin word with diacritics (Windows-1250:
// "Petrovi\xE6"); one of two or more letters, all of the upper half, a Cyrillic word
// (Windows-1251: "\xD1\xF3\xE4"). Mixed words are rare in Cyrillic, as diacritics
// alone are in Latin; a single letter of the upper half says nothing.
Procena poRecima(std::string_view t) {
    std::size_t za1250 = 0, za1251 = 0, ascii = 0, gornjih = 0;
    bool moze1250 = true, moze1251 = true;
    const auto krajReci = [&] {
        if (gornjih > 0 && ascii > 0) ++za1250;
        if (gornjih > 1 && ascii == 0) ++za1251;
        ascii = gornjih = 0;
    };
    for (const char c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            if (asciiSlovo(b))
                ++ascii;
            else
                krajReci();
            continue;
        }
        const char16_t l = k1250[b - 0x80], c1 = k1251[b - 0x80];
        moze1250 = moze1250 && l != 0;
        moze1251 = moze1251 && c1 != 0;
        if (slovo(l) || slovo(c1))
            ++gornjih;
        else
            krajReci();
    }
    krajReci();
    if (moze1250 != moze1251) return moze1250 ? Procena::Windows1250 : Procena::Windows1251;
    if (!moze1250 || za1250 == za1251) return Procena::Neodredjeno;
    return za1250 > za1251 ? Procena::Windows1250 : Procena::Windows1251;
}

}  // namespace

std::string_view ime(Kodiranje k) {
    switch (k) {
    case Kodiranje::Utf8:
        return "utf-8";
    case Kodiranje::Windows1250:
        return "windows-1250";
    case Kodiranje::Windows1251:
        return "windows-1251";
    }
    return {};
}

std::optional<Kodiranje> izImena(std::string_view trazeno) {
    for (const Kodiranje k : {Kodiranje::Utf8, Kodiranje::Windows1250, Kodiranje::Windows1251}) {
        const std::string_view i = ime(k);
        bool isto = i.size() == trazeno.size();
        for (std::size_t j = 0; isto && j < i.size(); ++j)
            isto =
                (trazeno[j] >= 'A' && trazeno[j] <= 'Z' ? trazeno[j] | 0x20 : trazeno[j]) == i[j];
        if (isto) return k;
    }
    return std::nullopt;
}

char16_t znak(Kodiranje k, unsigned char bajt) {
    if (bajt < 0x80 || k == Kodiranje::Utf8) return bajt < 0x80 ? bajt : 0;
    return (k == Kodiranje::Windows1250 ? k1250 : k1251)[bajt - 0x80];
}

std::size_t uUtf8(std::string_view bajtovi, Kodiranje k, std::string& out) {
    switch (k) {
    case Kodiranje::Utf8:
        return izUtf8(bajtovi, out);
    case Kodiranje::Windows1250:
        return izStrane(bajtovi, k1250Utf8, out);
    case Kodiranje::Windows1251:
        return izStrane(bajtovi, k1251Utf8, out);
    }
    return std::string_view::npos;
}

Procena proceni(std::string_view t) {
    // Sequences well-formed and bytes that begin none: text in a code page has next to
    // no well-formed sequences, so one that has more of them than of ill-formed bytes
    // is UTF-8 with a stray byte or two (whose rows are then refused), not a code page.
    std::size_t dobrih = 0, losih = 0;
    for (std::size_t at = 0; at < t.size();) {
        if (static_cast<unsigned char>(t[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t n = utf8::dekodiraj(t, at).duzina;
        n > 0 ? ++dobrih : ++losih;
        at += n > 0 ? n : 1;
    }
    if (losih == 0) return dobrih == 0 ? Procena::Ascii : Procena::Utf8;
    if (dobrih > losih) return Procena::Utf8;
    return poRecima(t);
}

}  // namespace engine::kodiranje
