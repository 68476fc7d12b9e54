// The builder of IPS payloads: each part of the slip brought to its payload form and
// checked, then written; the parts as written handed back for the printed slip.
#include "engine/ips.h"

#include <algorithm>
#include <span>

#include "engine/ipsrules.h"
#include "engine/oblici.h"

namespace engine::ips {

namespace {

// Where a field's payload form goes: the payload, and the slip's parts when they are
// asked for.
struct Pisac {
    std::string& out;
    Delovi* delovi;
};

// An account in any form engine::oblici reads, written as its 18 digits; the check
// digits by the rule the reader keeps.
std::optional<Greska> racun(std::string_view oznaka, std::string_view t, Pisac& p,
                            std::string Delovi::*cifre, std::string Delovi::*crtice) {
    const oblici::Broj r = oblici::racun(t);
    if (!r) return Greska{std::string(oznaka), r.greska};
    const std::string_view o = r.oblik();  // 000-0000000000000-00
    char d[18];
    std::copy(o.begin(), o.begin() + 3, d);
    std::copy(o.begin() + 4, o.begin() + 17, d + 3);
    std::copy(o.begin() + 18, o.end(), d + 16);
    const std::string_view osamnaest(d, sizeof d);
    if (std::string razlog = pravila::racun(osamnaest); !razlog.empty())
        return Greska{std::string(oznaka), razlog};
    p.out.append("|").append(oznaka).append(":").append(osamnaest);
    if (p.delovi) {
        p.delovi->*cifre = osamnaest;
        p.delovi->*crtice = o;
    }
    return std::nullopt;
}

// The amount with a decimal comma and two decimals, its leading zeros dropped.
std::optional<Greska> iznos(std::string_view t, Pisac& p) {
    std::string i;
    if (std::string razlog = pravila::unetIznos(t, i); !razlog.empty()) return Greska{"I", razlog};
    p.out.append("|I:RSD").append(i);
    if (p.delovi) p.delovi->iznos = std::move(i);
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

// A model-97 reference in any form engine::oblici reads, written as its model, check
// digits and number, digits only.
std::optional<Greska> poziv(std::string_view t, Pisac& p) {
    const oblici::Broj b = oblici::poziv(t);
    if (!b) return Greska{"RO", b.greska};
    if (!b.ispravan) {
        // A reference of another model, as a payload holds it, is read but not composed.
        if (t.substr(0, 2) != "97" && pravila::poziv(t).empty())
            return Greska{"RO", "sastavlja se samo poziv na broj po modelu 97"};
        return Greska{"RO", "kontrolni broj poziva na broj nije ispravan"};
    }
    const std::string_view o = b.oblik();  // 97-CC-<number>
    const std::string_view model = o.substr(0, 2), kontrolni = o.substr(3, 2), broj = o.substr(6);
    const std::size_t pocetak = p.out.size();
    p.out.append("|RO:").append(model).append(kontrolni).append(broj);
    if (std::string razlog = pravila::poziv(std::string_view(p.out).substr(pocetak + 4));
        !razlog.empty()) {
        p.out.resize(pocetak);
        return Greska{"RO", razlog};
    }
    if (p.delovi) {
        p.delovi->model = model;
        p.delovi->kontrolni = kontrolni;
        p.delovi->broj = broj;
    }
    return std::nullopt;
}

// The purpose, one line; when it ends the payload, not with a blank.
std::optional<Greska> svrha(const Nalog& n, Pisac& p) {
    if (n.svrha.empty()) return std::nullopt;
    if (auto g = tekst("S", {&n.svrha, 1}, pravila::kSvrha, p.out)) return g;
    if (n.poziv.empty() && n.svrha.back() == ' ')
        return Greska{"S", "svrha na kraju sadržaja ne sme se završavati razmakom"};
    if (p.delovi) p.delovi->svrha = n.svrha;
    return std::nullopt;
}

// One field of the slip written; an optional field left empty is left out.
std::optional<Greska> pisi(std::size_t polje, const Nalog& n, Pisac& p) {
    Delovi* d = p.delovi;
    switch (polje) {
    case mesto::R:
        return racun("R", n.racun, p, &Delovi::racun, &Delovi::racunCrtice);
    case mesto::N:
        if (d) d->primalac = n.primalac;
        return tekst("N", n.primalac, pravila::kNaziv, p.out);
    case mesto::I:
        return iznos(n.iznos, p);
    case mesto::O:
        if (n.racunPlatioca.empty()) return std::nullopt;
        return racun("O", n.racunPlatioca, p, &Delovi::racunPlatioca, &Delovi::racunPlatiocaCrtice);
    case mesto::P:
        if (n.platilac.empty()) return std::nullopt;
        if (d) d->platilac = n.platilac;
        return tekst("P", n.platilac, pravila::kNaziv, p.out);
    case mesto::SF:
        if (std::string razlog = pravila::sifra(n.sifra); !razlog.empty())
            return Greska{"SF", razlog};
        p.out.append("|SF:").append(n.sifra);
        if (d) d->sifra = n.sifra;
        return std::nullopt;
    case mesto::S:
        return svrha(n, p);
    case mesto::RO:
        if (n.poziv.empty()) return std::nullopt;
        return poziv(n.poziv, p);
    default:  // K, V and C are the payload's own
        return std::nullopt;
    }
}

std::optional<Greska> sve(const Nalog& n, Pisac& p) {
    p.out.append("K:PR|V:01|C:1");
    for (std::size_t i = mesto::R; i < kPolja.size(); ++i)
        if (auto g = pisi(i, n, p)) return g;
    return std::nullopt;
}

}  // namespace

const Polje* polje(std::string_view oznaka) {
    for (const Polje& p : kPolja)
        if (p.oznaka == oznaka) return &p;
    return nullptr;
}

std::optional<Greska> sastavi(const Nalog& nalog, std::string& out) {
    const std::size_t pocetak = out.size();
    Pisac p{out, nullptr};
    auto greska = sve(nalog, p);
    if (greska) out.resize(pocetak);
    return greska;
}

std::optional<Greska> sastavi(const Nalog& nalog, std::string& out, Delovi& delovi) {
    const std::size_t pocetak = out.size();
    Delovi d;
    Pisac p{out, &d};
    auto greska = sve(nalog, p);
    if (greska)
        out.resize(pocetak);
    else
        delovi = std::move(d);
    return greska;
}

std::optional<Greska> proveri(std::string_view oznaka, const Nalog& nalog) {
    const Polje* f = polje(oznaka);
    if (!f) return std::nullopt;
    std::string out;
    Pisac p{out, nullptr};
    return pisi(static_cast<std::size_t>(f - kPolja.data()), nalog, p);
}

}  // namespace engine::ips
