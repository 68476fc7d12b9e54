#include "engine/oblici.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/moduli.h"
#include "engine/utf8.h"

namespace engine::oblici {

namespace {

using namespace moduli;

// The digits of a text, its separators read past: the first kNajvise kept, all
// counted, and the lengths of its first groups.
struct Cifre {
    static constexpr std::size_t kNajvise = 48;
    static constexpr std::size_t kGrupa = 4;
    char c[kNajvise];
    std::size_t broj = 0;
    std::size_t grupe[kGrupa] = {};
    std::size_t brojGrupa = 0;

    std::string_view tekst() const { return {c, std::min(broj, kNajvise)}; }
    void dodaj(char d) {
        if (broj < kNajvise) c[broj] = d;
        ++broj;
    }
    void zatvori(std::size_t duzina) {
        if (brojGrupa < kGrupa) grupe[brojGrupa] = duzina;
        ++brojGrupa;
    }
};

constexpr std::size_t kProcitan = std::string_view::npos;

// `t` with the blanks and tabs at its end cut off, and in `od` the first byte after
// those at its start: the bytes keep their places in the text as given, so a refused
// character is counted from the start the reader of the message sees.
std::string_view bezKrajeva(std::string_view t, std::size_t& od) {
    while (!t.empty()) {
        const std::size_t n = t.back() == '\t' ? 1 : utf8::razmakNaKraju(t);
        if (n == 0) break;
        t.remove_suffix(n);
    }
    od = 0;
    while (od < t.size()) {
        const std::size_t n = t[od] == '\t' ? 1 : utf8::razmak(t, od);
        if (n == 0) break;
        od += n;
    }
    return t;
}

// Whether the two letters at byte `od` are RS, in capitals or not: the country of a
// Serbian IBAN, or of a PIB on e-invoices.
bool rs(std::string_view t, std::size_t od) {
    return t.size() >= od + 2 && (t[od] | 0x20) == 'r' && (t[od + 1] | 0x20) == 's';
}

// Reads the digits of `t` from byte `od`. A separator is one dash or a run of blanks
// (blanks only without `crtice`), and stands only between two digits, but with
// `prazne` two dashes in a row enclose an empty group. The index of the first byte
// refused, or kProcitan.
std::size_t citaj(std::string_view t, std::size_t od, Cifre& c, bool crtice = true,
                  bool prazne = false) {
    std::size_t grupa = 0, separator = 0, i = od;
    bool cekaCifru = true;
    while (i < t.size()) {
        const char z = t[i];
        if (cifra(z)) {
            c.dodaj(z);
            ++grupa;
            cekaCifru = false;
            ++i;
            continue;
        }
        const bool crtica = z == '-' && crtice;
        if (!crtica && utf8::razmak(t, i) == 0) return i;
        if (cekaCifru && !(prazne && crtica && i > od && t[i - 1] == '-')) return i;
        c.zatvori(grupa);
        grupa = 0;
        separator = i;
        cekaCifru = true;
        if (crtica) {
            ++i;
            continue;
        }
        for (std::size_t n; i < t.size() && (n = utf8::razmak(t, i)) > 0;) i += n;
    }
    if (i == od) return kProcitan;  // nothing at all
    if (cekaCifru) return separator;
    c.zatvori(grupa);
    return kProcitan;
}

// What is wrong with byte `at` of `t`, all before it read as well-formed characters
// (digits, separators, blanks), which are counted from the start.
std::string odbijen(std::string_view t, std::size_t at) {
    std::size_t redni = 1;
    for (std::size_t i = 0; i < at; ++i) redni += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
    return utf8::odbijen(t, at, redni);
}

Broj greska(std::string razlog) {
    Broj b;
    b.greska = std::move(razlog);
    return b;
}

void dodaj(Broj& b, std::string_view s) {
    std::memcpy(b.znaci + b.duzina, s.data(), s.size());
    b.duzina = static_cast<std::uint8_t>(b.duzina + s.size());
}

bool drzi(std::string_view kontrolni, std::string_view broj) {
    return kontrolni97(broj) == dveCifre(kontrolni.data());
}

// The check digit stands last.
bool jmbgDrzi(const char* d) { return jmbgKontrolna(d) == vrednostCifre(d[kCifaraJmbg - 1]); }
bool pibDrzi(const char* d) { return pibKontrolna(d) == vrednostCifre(d[kCifaraPib - 1]); }

// 18 digits: the check value of the first sixteen is the last two.
bool racunDrzi(const char* d) {
    return kontrolni97(vrednost8(d) * kStepen[8] + vrednost8(d + 8)) == dveCifre(d + 16);
}

// A number of digits only: how many, its name in messages, the rule of its check
// digits, and whether the "RS" of e-invoices may come first.
struct Vrsta {
    std::size_t cifara;
    const char* ime;
    bool (*drzi)(const char*);
    bool rs;
};
constexpr Vrsta kJmbg{kCifaraJmbg, "JMBG", jmbgDrzi, false};
constexpr Vrsta kPib{kCifaraPib, "PIB", pibDrzi, true};

// Whether `t` from byte `od` to its end is digits only, exactly as many as `v` has.
inline bool sameCifre(std::string_view t, std::size_t od, const Vrsta& v) {
    return t.size() - od == v.cifara && sveCifre(t.substr(od));
}

// Those digits, read in place.
inline Broj uMestu(std::string_view t, std::size_t od, const Vrsta& v) {
    Broj b;
    dodaj(b, t.substr(od));
    b.ispravan = v.drzi(t.data() + od);
    return b;
}

// Digits between blanks at the ends, or with blanks and dashes read past; out of line,
// so that the usual number, digits alone, pays nothing for it.
[[gnu::noinline]] Broj razdvojene(std::string_view t, const Vrsta& v) {
    std::size_t od;
    t = bezKrajeva(t, od);
    if (v.rs && rs(t, od)) od += 2;
    if (sameCifre(t, od, v)) return uMestu(t, od, v);
    Cifre c;
    if (const std::size_t at = citaj(t, od, c); at != kProcitan)
        return greska(std::string(v.ime) + ": " + odbijen(t, at));
    if (c.broj != v.cifara)
        return greska(std::string(v.ime) + " ima " + std::to_string(v.cifara) +
                      " cifara (ovde: " + std::to_string(c.broj) + ")");
    Broj b;
    dodaj(b, c.tekst());
    b.ispravan = v.drzi(c.c);
    return b;
}

// Digits only, read in place (the result built where the caller wants it), or any
// other form of them.
inline Broj cifre(std::string_view t, std::size_t od, const Vrsta& v) {
    if (!sameCifre(t, od, v)) return razdvojene(t, v);
    return uMestu(t, od, v);
}

constexpr const char* kObliciRacuna =
    "račun se piše 000-0000000000000-00 (srednji deo može biti kraći, crtice ili razmaci "
    "između delova), kao 18 cifara ili kao IBAN RS35…";

// The 18 digits in the full dashed form.
void punOblik(Broj& b, const char* d) {
    dodaj(b, {d, 3});
    dodaj(b, "-");
    dodaj(b, {d + 3, 13});
    dodaj(b, "-");
    dodaj(b, {d + 16, 2});
}

// The full form and the 18 digits, as they mostly come: read into `b`, or false. The
// full form's middle part as the eight digits from its start and the eight up to its
// end.
inline bool kanonskiRacun(std::string_view t, Broj& b) {
    if (t.size() == 20 && t[3] == '-' && t[17] == '-' && cifra(t[0]) && cifra(t[1]) &&
        cifra(t[2]) && sveCifre<char>(osam(t.data() + 4)) && sveCifre<char>(osam(t.data() + 9)) &&
        cifra(t[18]) && cifra(t[19])) {
        dodaj(b, t);
        const std::uint64_t banka =
            static_cast<unsigned>(dveCifre(t.data())) * 10 + static_cast<unsigned>(t[2] - '0');
        const std::uint64_t sredina =
            vrednost8(t.data() + 4) * kStepen[5] + vrednost8(t.data() + 9) % kStepen[5];
        b.ispravan = kontrolni97(banka * 10'000'000'000'000 + sredina) == dveCifre(t.data() + 18);
        return true;
    }
    if (t.size() == kCifaraRacuna && sveCifre(t)) {
        punOblik(b, t.data());
        b.ispravan = racunDrzi(t.data());
        return true;
    }
    return false;
}

// The IBAN after its "RS" at byte `od`: blanks between its digits, its own check
// digits holding.
Broj iban(std::string_view t, std::size_t od) {
    Cifre c;
    if (const std::size_t at = citaj(t, od, c, false); at != kProcitan)
        return greska("IBAN: " + odbijen(t, at));
    if (c.broj != 2 + kCifaraRacuna)
        return greska("IBAN ima RS, 2 kontrolne cifre i " + std::to_string(kCifaraRacuna) +
                      " cifara računa");
    const std::string_view d = c.tekst();
    // ISO 13616: the account, the country's letters as numbers (R 27, S 28) and the
    // check digits leave 1 by 97.
    if (ostatak97(d.substr(0, 2), ostatak97("2728", ostatak97(d.substr(2)))) != 1)
        return greska("kontrolni broj IBAN-a nije ispravan");
    Broj b;
    punOblik(b, d.data() + 2);
    b.ispravan = racunDrzi(d.data() + 2);
    return b;
}

// Whether byte `od` begins an IBAN of another country: two letters, two digits.
bool stranIban(std::string_view t, std::size_t od) {
    const auto slovo = [](char z) { return (z | 0x20) >= 'a' && (z | 0x20) <= 'z'; };
    return t.size() >= od + 4 && slovo(t[od]) && slovo(t[od + 1]) && cifra(t[od + 2]) &&
           cifra(t[od + 3]);
}

// An account between blanks at the ends, whose parts are apart, or the 18 digits with
// separators, or an IBAN.
[[gnu::noinline]] Broj razdvojenRacun(std::string_view t) {
    std::size_t od;
    t = bezKrajeva(t, od);
    if (rs(t, od)) return iban(t, od + 2);
    if (stranIban(t, od))
        return greska("prima se samo srpski IBAN (RS…), ne " + std::string(t.substr(od, 2)) + "…");
    Broj b;
    if (kanonskiRacun(t.substr(od), b)) return b;
    Cifre c;
    if (const std::size_t at = citaj(t, od, c, true, true); at != kProcitan)
        return greska("račun: " + odbijen(t, at));
    char d[kCifaraRacuna];
    const std::string_view s = c.tekst();
    if (c.brojGrupa == 1 && c.broj == kCifaraRacuna) {
        std::copy(s.begin(), s.end(), d);
    } else if (c.brojGrupa == 3 && c.grupe[0] == 3 && c.grupe[1] <= 13 && c.grupe[2] == 2) {
        std::fill(std::begin(d), std::end(d), '0');
        std::copy(s.begin(), s.begin() + 3, d);
        std::copy(s.begin() + 3, s.end() - 2, d + 16 - c.grupe[1]);
        std::copy(s.end() - 2, s.end(), d + 16);
    } else {
        return greska(kObliciRacuna);
    }
    punOblik(b, d);
    b.ispravan = racunDrzi(d);
    return b;
}

}  // namespace

int kontrolniBroj(std::string_view cifre) { return kontrolni97(cifre); }

Broj jmbg(std::string_view tekst) { return cifre(tekst, 0, kJmbg); }

Broj pib(std::string_view tekst) { return cifre(tekst, rs(tekst, 0) ? 2 : 0, kPib); }

Broj racun(std::string_view t) {
    Broj b;
    if (kanonskiRacun(t, b)) return b;
    return razdvojenRacun(t);
}

namespace {

// Any form of a reference, between blanks at the ends: the digits read past their
// separators, the model found.
[[gnu::noinline]] Broj razdvojenPoziv(std::string_view t) {
    std::size_t od;
    t = bezKrajeva(t, od);
    Cifre c;
    if (const std::size_t at = citaj(t, od, c); at != kProcitan)
        return greska("poziv na broj: " + odbijen(t, at));
    const std::size_t n = c.broj;
    const std::string_view d = c.tekst();
    const bool model = n >= 2 && d[0] == '9' && d[1] == '7';
    const bool odvojen = model && c.brojGrupa >= 2 && c.grupe[0] == 2;  // "97-..."
    const bool samoModel = odvojen && c.brojGrupa >= 3 && c.grupe[1] == 2;
    const bool saModelom = model && n >= 5 && n - 4 <= kCifaraPoziva;
    const bool bezModela = !samoModel && n >= 3 && n - 2 <= kCifaraPoziva;
    if (!saModelom && !bezModela) {
        if (n == 0) return greska("poziv na broj nema cifara");
        if (n == 1) return greska("poziv na broj počinje kontrolnim brojem od dve cifre");
        if (n == 2) return greska("poziv na broj nema broja posle kontrolnog broja");
        return greska("poziv na broj ima najviše " + std::to_string(kCifaraPoziva) +
                      " cifru posle kontrolnog broja");
    }
    bool saModelomJe = saModelom;
    if (saModelom && bezModela) {
        const bool a = drzi(d.substr(2, 2), d.substr(4)), b = drzi(d.substr(0, 2), d.substr(2));
        saModelomJe = a || (!b && odvojen);
    }
    const std::string_view kb = d.substr(saModelomJe ? 2 : 0, 2);
    const std::string_view broj = d.substr(saModelomJe ? 4 : 2);
    Broj b;
    dodaj(b, "97-");
    dodaj(b, kb);
    dodaj(b, "-");
    dodaj(b, broj);
    b.ispravan = drzi(kb, broj);
    return b;
}

// Whether `broj`, 1 to 16 characters at the end of `t`, is digits only, and their
// value: eight characters to a word, those beyond the number masked to "0" where the
// number is shorter than eight (and `t` is not).
bool vrednostCifara(std::string_view t, std::string_view broj, std::uint64_t& v) {
    const std::size_t n = broj.size();
    if (n >= 8) {
        const std::uint64_t prva = osam(broj.data()), druga = osam(broj.data() + n - 8);
        if (!sveCifre<char>(prva) || !sveCifre<char>(druga)) return false;
        v = vrednostReci(prva) * kStepen[n - 8] + vrednostReci(druga) % kStepen[n - 8];
        return true;
    }
    if (t.size() >= 8) {
        const std::uint64_t maska = ~std::uint64_t{0} << (8 * (8 - n));  // the last n
        const std::uint64_t w =
            (osam(t.data() + t.size() - 8) & maska) | (0x3030303030303030 & ~maska);
        if (!sveCifre<char>(w)) return false;
        v = vrednostReci(w);
        return true;
    }
    if (!sveCifre(broj)) return false;
    v = vrednost(broj.data(), n);
    return true;
}

}  // namespace

Broj poziv(std::string_view t) {
    // The window's form, as data mostly brings it: the check digits (not 97, which may
    // be the model), a dash perhaps, the number.
    if (t.size() >= 3 && cifra(t[0]) && cifra(t[1]) && !(t[0] == '9' && t[1] == '7')) {
        const std::string_view broj = t.substr(t[2] == '-' ? 3 : 2);
        std::uint64_t v;
        if (!broj.empty() && broj.size() <= 16 && vrednostCifara(t, broj, v)) {
            Broj b;
            const char pocetak[6] = {'9', '7', '-', t[0], t[1], '-'};
            std::memcpy(b.znaci, pocetak, sizeof pocetak);
            std::memcpy(b.znaci + sizeof pocetak, broj.data(), broj.size());
            b.duzina = static_cast<std::uint8_t>(sizeof pocetak + broj.size());
            b.ispravan = kontrolni97(v) == dveCifre(t.data());
            return b;
        }
    }
    return razdvojenPoziv(t);
}

Broj slobodan(std::string_view broj) {
    for (std::size_t i = 0; i < broj.size(); ++i)
        if (!cifra(broj[i])) return greska("broj: " + odbijen(broj, i));
    if (broj.empty()) return greska("broj nema cifara");
    if (broj.size() > kCifaraPoziva)
        return greska("broj ima najviše " + std::to_string(kCifaraPoziva) + " cifru");
    const int k = kontrolni97(broj);
    Broj b;
    const char kb[] = {'9', '7', '-', static_cast<char>('0' + k / 10),
                       static_cast<char>('0' + k % 10)};
    dodaj(b, {kb, sizeof kb});
    dodaj(b, broj);
    b.ispravan = true;
    return b;
}

}  // namespace engine::oblici
