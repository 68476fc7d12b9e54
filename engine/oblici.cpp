#include "engine/oblici.h"

#include <algorithm>
#include <cstring>

#include "engine/ipsrules.h"

namespace engine::oblici {

namespace {

constexpr bool cifra(char c) { return c >= '0' && c <= '9'; }

bool sveCifre(std::string_view t) { return std::all_of(t.begin(), t.end(), cifra); }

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
        if (!crtica && z != ' ') return i;
        if (cekaCifru && !(prazne && crtica && i > od && t[i - 1] == '-')) return i;
        c.zatvori(grupa);
        grupa = 0;
        separator = i;
        cekaCifru = true;
        if (crtica)
            ++i;
        else
            while (i < t.size() && t[i] == ' ') ++i;
    }
    if (i == od) return kProcitan;  // nothing at all
    if (cekaCifru) return separator;
    c.zatvori(grupa);
    return kProcitan;
}

// What is wrong with byte `at` of `t`, all before it being ASCII.
std::string odbijen(std::string_view t, std::size_t at) {
    const ips::pravila::Znak z = ips::pravila::dekodiraj(t, at);
    if (z.duzina == 0) return "bajt " + std::to_string(at + 1) + " nije ispravan UTF-8";
    return "znak " + std::to_string(at + 1) + " (" + ips::pravila::opis(t, z, at) +
           ") nije dozvoljen";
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

// The remainder by 97 of `r` followed by `cifre`, sixteen digits at a time.
unsigned ostatak(std::string_view cifre, unsigned r = 0) {
    while (!cifre.empty()) {
        const std::size_t n = std::min<std::size_t>(16, cifre.size());
        std::uint64_t v = r;
        for (std::size_t i = 0; i < n; ++i) v = v * 10 + static_cast<unsigned>(cifre[i] - '0');
        r = static_cast<unsigned>(v % 97);
        cifre.remove_prefix(n);
    }
    return r;
}

bool drzi(std::string_view kontrolni, std::string_view broj) {
    return kontrolniBroj(broj) == (kontrolni[0] - '0') * 10 + (kontrolni[1] - '0');
}

bool jmbgDrzi(const char* d) {
    static constexpr unsigned kTezine[12] = {7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    unsigned s = 0;
    for (int i = 0; i < 12; ++i) s += kTezine[i] * static_cast<unsigned>(d[i] - '0');
    unsigned m = 11 - s % 11;
    if (m > 9) m = 0;
    return m == static_cast<unsigned>(d[12] - '0');
}

bool pibDrzi(const char* d) {
    unsigned p = 10;
    for (int i = 0; i < 8; ++i) {
        unsigned s = (p + static_cast<unsigned>(d[i] - '0')) % 10;
        if (s == 0) s = 10;
        p = 2 * s % 11;
    }
    return (11 - p) % 10 == static_cast<unsigned>(d[8] - '0');
}

// 18 digits: the check value of the first sixteen is the last two.
bool racunDrzi(const char* d) {
    std::uint64_t telo = 0;
    for (int i = 0; i < 16; ++i) telo = telo * 10 + static_cast<unsigned>(d[i] - '0');
    return 98 - static_cast<int>(telo * 100 % 97) == (d[16] - '0') * 10 + (d[17] - '0');
}

// Digits only, or digits with blanks and dashes read past, exactly `koliko` of them.
Broj cifre(std::string_view t, std::size_t od, std::size_t koliko, const char* ime) {
    Broj b;
    if (t.size() - od == koliko && sveCifre(t.substr(od))) {
        dodaj(b, t.substr(od));
        return b;
    }
    Cifre c;
    if (const std::size_t at = citaj(t, od, c); at != kProcitan)
        return greska(std::string(ime) + ": " + odbijen(t, at));
    if (c.broj != koliko)
        return greska(std::string(ime) + " ima " + std::to_string(koliko) +
                      " cifara (ovde: " + std::to_string(c.broj) + ")");
    dodaj(b, c.tekst());
    return b;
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

Broj iban(std::string_view t) {
    Cifre c;
    if (const std::size_t at = citaj(t, 2, c, false); at != kProcitan)
        return greska("IBAN: " + odbijen(t, at));
    if (c.broj != 20) return greska("IBAN ima RS, 2 kontrolne cifre i 18 cifara računa");
    const std::string_view d = c.tekst();
    // ISO 13616: the account, the country's letters as numbers (R 27, S 28) and the
    // check digits leave 1 by 97.
    if (ostatak(d.substr(0, 2), ostatak("2728", ostatak(d.substr(2)))) != 1)
        return greska("kontrolni broj IBAN-a nije ispravan");
    Broj b;
    punOblik(b, d.data() + 2);
    b.ispravan = racunDrzi(d.data() + 2);
    return b;
}

}  // namespace

int kontrolniBroj(std::string_view cifre) {
    return 98 - static_cast<int>(ostatak(cifre) * 100 % 97);
}

Broj jmbg(std::string_view tekst) {
    Broj b = cifre(tekst, 0, 13, "JMBG");
    if (b) b.ispravan = jmbgDrzi(b.znaci);
    return b;
}

Broj pib(std::string_view tekst) {
    Broj b = cifre(tekst, tekst.substr(0, 2) == "RS" ? 2 : 0, 9, "PIB");
    if (b) b.ispravan = pibDrzi(b.znaci);
    return b;
}

Broj racun(std::string_view t) {
    if (t.substr(0, 2) == "RS") return iban(t);
    Broj b;
    // The full form and the 18 digits, as they mostly come.
    if (t.size() == 20 && t[3] == '-' && t[17] == '-' && sveCifre(t.substr(0, 3)) &&
        sveCifre(t.substr(4, 13)) && sveCifre(t.substr(18))) {
        dodaj(b, t);
        const char d[18] = {t[0],  t[1],  t[2],  t[4],  t[5],  t[6],  t[7],  t[8],  t[9],
                            t[10], t[11], t[12], t[13], t[14], t[15], t[16], t[18], t[19]};
        b.ispravan = racunDrzi(d);
        return b;
    }
    if (t.size() == 18 && sveCifre(t)) {
        punOblik(b, t.data());
        b.ispravan = racunDrzi(t.data());
        return b;
    }
    Cifre c;
    if (const std::size_t at = citaj(t, 0, c, true, true); at != kProcitan)
        return greska("račun: " + odbijen(t, at));
    char d[18];
    const std::string_view s = c.tekst();
    if (c.brojGrupa == 1 && c.broj == 18) {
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

Broj poziv(std::string_view t) {
    Cifre c;
    if (const std::size_t at = citaj(t, 0, c); at != kProcitan)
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

Broj slobodan(std::string_view broj) {
    for (std::size_t i = 0; i < broj.size(); ++i)
        if (!cifra(broj[i])) return greska("broj: " + odbijen(broj, i));
    if (broj.empty()) return greska("broj nema cifara");
    if (broj.size() > kCifaraPoziva)
        return greska("broj ima najviše " + std::to_string(kCifaraPoziva) + " cifru");
    const int k = kontrolniBroj(broj);
    Broj b;
    const char kb[] = {'9', '7', '-', static_cast<char>('0' + k / 10),
                       static_cast<char>('0' + k % 10)};
    dodaj(b, {kb, sizeof kb});
    dodaj(b, broj);
    b.ispravan = true;
    return b;
}

}  // namespace engine::oblici
