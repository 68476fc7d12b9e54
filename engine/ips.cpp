// The builder of IPS payloads: each part of the slip brought to its payload form and
// checked, then the fields written in their order.
#include "engine/ips.h"

#include <algorithm>
#include <span>

#include "engine/ipsrules.h"
#include "engine/oblici.h"

namespace engine::ips {

namespace {

constexpr bool cifra(char c) { return c >= '0' && c <= '9'; }

bool sveCifre(std::string_view t) { return std::all_of(t.begin(), t.end(), cifra); }

// An account in any form engine::oblici reads, in its 18-digit payload form.
std::optional<Greska> racun(std::string_view oznaka, std::string_view t, std::string& out) {
    const oblici::Broj r = oblici::racun(t);
    if (!r) return Greska{std::string(oznaka), r.greska};
    if (!r.ispravan) return Greska{std::string(oznaka), "kontrolni broj računa nije ispravan"};
    const std::string_view o = r.oblik();
    out.append("|").append(oznaka).append(":");
    out.append(o.substr(0, 3)).append(o.substr(4, 13)).append(o.substr(18));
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

// A model-97 reference in any form engine::oblici reads, in its payload form: "97",
// the check digits and the number, digits only.
std::optional<Greska> poziv(std::string_view t, std::string& out) {
    const oblici::Broj p = oblici::poziv(t);
    if (!p) return Greska{"RO", p.greska};
    if (!p.ispravan) {
        // A reference of another model, as a payload holds it, is read but not composed.
        if (t.substr(0, 2) != "97" && pravila::poziv(t).empty())
            return Greska{"RO", "sastavlja se samo poziv na broj po modelu 97"};
        return Greska{"RO", "kontrolni broj poziva na broj nije ispravan"};
    }
    const std::string_view o = p.oblik();  // 97-CC-<number>
    const std::size_t pocetak = out.size();
    out.append("|RO:97").append(o.substr(3, 2)).append(o.substr(6));
    if (std::string razlog = pravila::poziv(std::string_view(out).substr(pocetak + 4));
        !razlog.empty()) {
        out.resize(pocetak);
        return Greska{"RO", razlog};
    }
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
