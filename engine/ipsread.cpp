// The reader of IPS payloads: the fields taken apart in their order, each checked by
// the rules the builder keeps.
#include "engine/ips.h"
#include "engine/ipsrules.h"

namespace engine::ips {

namespace {

using namespace mesto;
constexpr std::size_t kNema = kPolja.size();

std::size_t indeks(std::string_view ime) {
    const Polje* p = polje(ime);
    return p ? static_cast<std::size_t>(p - kPolja.data()) : kNema;
}

Greska greska(std::size_t polje, std::string razlog) {
    return {std::string(kPolja[polje].oznaka), std::move(razlog)};
}

// A name's lines, split on CR LF or LF, each checked.
std::optional<Greska> redovi(std::size_t polje, std::string_view v, std::vector<std::string>& out) {
    pravila::Tekst provera(pravila::kNaziv);
    out.clear();
    while (true) {
        const std::size_t lf = v.find('\n');
        std::string_view red = v.substr(0, lf);
        if (lf != std::string_view::npos && !red.empty() && red.back() == '\r')
            red.remove_suffix(1);
        if (std::string razlog = provera.red(red); !razlog.empty()) return greska(polje, razlog);
        out.emplace_back(red);
        if (lf == std::string_view::npos) return std::nullopt;
        v.remove_prefix(lf + 1);
    }
}

std::optional<Greska> stalna(std::size_t polje, std::string_view v, std::string_view mora,
                             const char* sta) {
    if (v == mora) return std::nullopt;
    return greska(polje, std::string("mora biti ") + std::string(mora) + " (" + sta + ")");
}

std::optional<Greska> vrednost(std::size_t polje, std::string_view v, Nalog& n) {
    std::string razlog;
    // clang-format off
    switch (polje) {
    case K: return stalna(K, v, "PR", "nalog za uplatu");
    case V: return stalna(V, v, "01", "verzija");
    case C: return stalna(C, v, "1", "znakovi u UTF-8");
    case R: razlog = pravila::racun(v); n.racun = v; break;
    case O: razlog = pravila::racun(v); n.racunPlatioca = v; break;
    case N: return redovi(N, v, n.primalac);
    case P: return redovi(P, v, n.platilac);
    case I:
        if (v.substr(0, 3) != "RSD") return greska(I, "iznos počinje valutom RSD");
        razlog = pravila::iznos(v.substr(3));
        n.iznos = v.substr(3);
        break;
    case SF: razlog = pravila::sifra(v); n.sifra = v; break;
    case S: razlog = pravila::Tekst(pravila::kSvrha).red(v); n.svrha = v; break;
    case RO: razlog = pravila::poziv(v); n.poziv = v; break;
    default: break;
    }
    // clang-format on
    if (razlog.empty()) return std::nullopt;
    return greska(polje, razlog);
}

// The first required field in [od, do) that is missing.
std::optional<Greska> nedostaje(std::size_t od, std::size_t doPolja) {
    for (std::size_t i = od; i < doPolja; ++i)
        if (kPolja[i].obavezno) return greska(i, "nedostaje obavezno polje");
    return std::nullopt;
}

}  // namespace

std::optional<Greska> procitaj(std::string_view payload, Nalog& nalog) {
    nalog = Nalog{};
    if (payload.empty()) return Greska{"", "prazan tekst"};
    const char poslednji = payload.back();
    if (poslednji == '|') return Greska{"", "posle poslednjeg polja ne sme stajati |"};
    if (poslednji == ' ' || poslednji == '\r' || poslednji == '\n')
        return Greska{"", "na kraju ne sme stajati razmak ni prelom reda"};
    std::size_t sledece = 0;  // the first field that may still come
    while (true) {
        const std::size_t kraj = payload.find('|');
        const std::string_view deo = payload.substr(0, kraj);
        const std::size_t dvotacka = deo.find(':');
        const std::string_view ime = deo.substr(0, dvotacka);
        const std::size_t polje = dvotacka == std::string_view::npos ? kNema : indeks(ime);
        if (polje == kNema) {
            if (sledece == 0) return Greska{"", "tekst mora početi poljem K:PR"};
            return Greska{"", "posle polja " + std::string(kPolja[sledece - 1].oznaka) +
                                  " stoji nešto što nije polje OZNAKA:vrednost"};
        }
        if (polje < sledece)
            return greska(polje, polje + 1 == sledece
                                     ? std::string("polje se ponavlja")
                                     : "polje mora stajati pre polja " +
                                           std::string(kPolja[sledece - 1].oznaka));
        if (auto g = nedostaje(sledece, polje)) return g;
        const std::string_view v = deo.substr(dvotacka + 1);
        if (v.empty()) return greska(polje, "polje bez vrednosti se izostavlja");
        if (auto g = vrednost(polje, v, nalog)) return g;
        sledece = polje + 1;
        if (kraj == std::string_view::npos) break;
        payload.remove_prefix(kraj + 1);
    }
    return nedostaje(sledece, kPolja.size());
}

}  // namespace engine::ips
