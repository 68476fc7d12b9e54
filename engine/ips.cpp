// The builder of IPS payloads: each part of the slip brought to its payload form and
// checked, then the fields written in their order.
#include "engine/ips.h"

#include <algorithm>
#include <span>

#include "engine/ipsrules.h"

namespace engine::ips {

namespace {

constexpr bool cifra(char c) { return c >= '0' && c <= '9'; }

bool sveCifre(std::string_view t) { return std::all_of(t.begin(), t.end(), cifra); }

// An account as a slip writes it (the middle part perhaps short) or as 18 digits, in
// its 18-digit form; empty when it is neither.
std::string_view racunUCifre(std::string_view t, char (&cifre)[18]) {
    if (t.find('-') == std::string_view::npos) {
        if (t.size() != 18 || !sveCifre(t)) return {};
        std::copy(t.begin(), t.end(), cifre);
        return {cifre, 18};
    }
    const std::size_t prva = t.find('-'), druga = t.find('-', prva + 1);
    if (druga == std::string_view::npos || t.find('-', druga + 1) != std::string_view::npos)
        return {};
    const std::string_view banka = t.substr(0, prva),
                           sredina = t.substr(prva + 1, druga - prva - 1),
                           kontrola = t.substr(druga + 1);
    if (banka.size() != 3 || sredina.size() > 13 || kontrola.size() != 2 || !sveCifre(banka) ||
        !sveCifre(sredina) || !sveCifre(kontrola))
        return {};
    std::fill(std::begin(cifre), std::end(cifre), '0');
    std::copy(banka.begin(), banka.end(), cifre);
    std::copy(sredina.begin(), sredina.end(), cifre + 16 - sredina.size());
    std::copy(kontrola.begin(), kontrola.end(), cifre + 16);
    return {cifre, 18};
}

std::optional<Greska> racun(std::string_view oznaka, std::string_view t, std::string& out) {
    char cifre[18];
    const std::string_view r = racunUCifre(t, cifre);
    if (r.empty())
        return Greska{
            std::string(oznaka),
            "račun se piše 000-0000000000000-00 (srednji deo može biti kraći) ili kao 18 cifara"};
    if (std::string razlog = pravila::racun(r); !razlog.empty())
        return Greska{std::string(oznaka), razlog};
    out.append("|").append(oznaka).append(":").append(r);
    return std::nullopt;
}

// The amount with a decimal comma and two decimals, its leading zeros dropped.
std::optional<Greska> iznos(std::string_view t, std::string& out) {
    const std::size_t tacka = t.find_first_of(".,");
    std::string_view celi = t.substr(0, tacka);
    const std::string_view decimale =
        tacka == std::string_view::npos ? std::string_view() : t.substr(tacka + 1);
    if (celi.empty() || decimale.size() > 2 || !sveCifre(celi) || !sveCifre(decimale))
        return Greska{
            "I", "iznos se piše ciframa, sa decimalnim zarezom ili tačkom i najviše dve decimale"};
    while (celi.size() > 1 && celi.front() == '0') celi.remove_prefix(1);
    char tekst[pravila::kIznosNajvise + 1];
    const std::size_t duzina = celi.size() + 3;
    if (duzina > pravila::kIznosNajvise)
        return Greska{"I",
                      "iznos ima najviše " + std::to_string(pravila::kIznosNajvise) + " znakova"};
    char* p = std::copy(celi.begin(), celi.end(), tekst);
    *p++ = ',';
    *p++ = decimale.size() > 0 ? decimale[0] : '0';
    *p++ = decimale.size() > 1 ? decimale[1] : '0';
    const std::string_view i(tekst, duzina);
    if (std::string razlog = pravila::iznos(i); !razlog.empty()) return Greska{"I", razlog};
    out.append("|I:RSD").append(i);
    return std::nullopt;
}

// Lines joined by CR LF.
std::optional<Greska> tekst(std::string_view oznaka, std::span<const std::string> redovi,
                            pravila::Granice granice, std::string& out) {
    pravila::Tekst provera(granice);
    if (redovi.empty()) return Greska{std::string(oznaka), "prazan tekst"};
    out.append("|").append(oznaka).append(":");
    for (std::size_t i = 0; i < redovi.size(); ++i) {
        if (std::string razlog = provera.red(redovi[i]); !razlog.empty())
            return Greska{std::string(oznaka), razlog};
        if (i > 0) out.append("\r\n");
        out.append(redovi[i]);
    }
    return std::nullopt;
}

std::optional<Greska> poziv(std::string_view t, std::string& out) {
    char cifre[26];
    std::size_t n = 0;
    for (const char c : t) {
        if (c == '-') continue;
        if (n == sizeof cifre) return Greska{"RO", "poziv na broj ima najviše 25 cifara"};
        cifre[n++] = c;
    }
    const std::string_view p(cifre, n);
    if (n == 0) return Greska{"RO", "poziv na broj bez cifara"};
    if (std::string razlog = pravila::poziv(p); !razlog.empty()) return Greska{"RO", razlog};
    out.append("|RO:").append(p);
    return std::nullopt;
}

std::optional<Greska> sve(const Nalog& n, std::string& out) {
    out.append("K:PR|V:01|C:1");
    if (auto g = racun("R", n.racun, out)) return g;
    if (auto g = tekst("N", n.primalac, pravila::kNaziv, out)) return g;
    if (auto g = iznos(n.iznos, out)) return g;
    if (!n.racunPlatioca.empty())
        if (auto g = racun("O", n.racunPlatioca, out)) return g;
    if (!n.platilac.empty())
        if (auto g = tekst("P", n.platilac, pravila::kNaziv, out)) return g;
    if (std::string razlog = pravila::sifra(n.sifra); !razlog.empty()) return Greska{"SF", razlog};
    out.append("|SF:").append(n.sifra);
    if (!n.svrha.empty()) {
        if (auto g = tekst("S", {&n.svrha, 1}, pravila::kSvrha, out)) return g;
        // A payload never ends with a blank.
        if (n.poziv.empty() && n.svrha.back() == ' ')
            return Greska{"S", "svrha na kraju sadržaja ne sme se završavati razmakom"};
    }
    if (!n.poziv.empty())
        if (auto g = poziv(n.poziv, out)) return g;
    return std::nullopt;
}

}  // namespace

std::optional<Greska> sastavi(const Nalog& nalog, std::string& out) {
    const std::size_t pocetak = out.size();
    auto greska = sve(nalog, out);
    if (greska) out.resize(pocetak);
    return greska;
}

}  // namespace engine::ips
