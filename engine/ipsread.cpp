// The reader of IPS payloads: the fields taken apart in their order, each checked by
// the rules the builder keeps, and every fault of a payload named where it stands; and
// the words a fault and a verdict are said in.
#include <array>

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

// A payload's parts between its "|" read one after another, each fault added to the
// list where it stands.
class Citac {
public:
    Citac(Nalog& nalog, std::vector<Greska>& greske) : nalog_(nalog), greske_(greske) {}

    // Which fields the payload holds anywhere: one that stands elsewhere is out of its
    // place, not missing.
    void ima(std::string_view deo) {
        const std::size_t dvotacka = deo.find(':');
        if (dvotacka == std::string_view::npos) return;
        if (const std::size_t p = indeks(deo.substr(0, dvotacka)); p != kNema) ima_[p] = true;
    }
    void deo(std::string_view deo);
    // The end: the required fields after the last read that are nowhere.
    void kraj() { nedostaju(kNema); }

private:
    void nedostaju(std::size_t doPolja);
    void nepoznat(std::string_view deo);
    void dodaj(std::size_t polje, std::string razlog) {
        greske_.push_back(greska(polje, std::move(razlog)));
    }

    Nalog& nalog_;
    std::vector<Greska>& greske_;
    std::array<bool, kNema> ima_{};
    std::array<bool, kNema> procitano_{};
    std::size_t sledece_ = 0;        // the first field that may still come in its place
    std::size_t poslednje_ = kNema;  // the field read last, wherever it stood
};

void Citac::nedostaju(std::size_t doPolja) {
    for (std::size_t i = sledece_; i < doPolja; ++i)
        if (kPolja[i].obavezno && !ima_[i]) dodaj(i, "nedostaje obavezno polje");
}

void Citac::nepoznat(std::string_view deo) {
    const std::string gde = poslednje_ == kNema
                                ? std::string("na početku")
                                : "posle polja " + std::string(kPolja[poslednje_].oznaka);
    if (deo.empty()) {
        greske_.push_back({"", poslednje_ == kNema ? std::string("tekst ne sme početi znakom |")
                                                   : gde + " stoje dva | bez polja između njih"});
        return;
    }
    // A tag of capitals is named: a field of another kind of code, or a typing error.
    const std::string_view oznaka = deo.substr(0, deo.find(':'));
    if (oznaka.size() < deo.size() && !oznaka.empty() && oznaka.size() <= 3 &&
        oznaka.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos) {
        greske_.push_back({"", gde + " stoji nepoznato polje " + std::string(oznaka)});
        return;
    }
    greske_.push_back({"", gde + " stoji nešto što nije polje OZNAKA:vrednost"});
}

void Citac::deo(std::string_view deo) {
    const std::size_t dvotacka = deo.find(':');
    const std::size_t polje =
        dvotacka == std::string_view::npos ? kNema : indeks(deo.substr(0, dvotacka));
    if (polje == kNema) return nepoznat(deo);
    poslednje_ = polje;
    if (procitano_[polje]) return dodaj(polje, "polje se ponavlja");
    if (polje < sledece_) {
        dodaj(polje, "polje mora stajati pre polja " + std::string(kPolja[sledece_ - 1].oznaka));
    } else {
        nedostaju(polje);
        sledece_ = polje + 1;
    }
    procitano_[polje] = true;
    const std::string_view v = deo.substr(dvotacka + 1);
    if (v.empty())
        return dodaj(polje, kPolja[polje].obavezno ? "obavezno polje nema vrednost"
                                                   : "polje bez vrednosti se izostavlja");
    if (auto g = vrednost(polje, v, nalog_)) greske_.push_back(std::move(*g));
}

// The parts of a payload between its "|".
std::vector<std::string_view> delovi(std::string_view payload) {
    std::vector<std::string_view> out;
    for (std::size_t od = 0;;) {
        const std::size_t kraj = payload.find('|', od);
        out.push_back(payload.substr(od, kraj - od));
        if (kraj == std::string_view::npos) return out;
        od = kraj + 1;
    }
}

}  // namespace

std::vector<Greska> procitajSve(std::string_view payload, Nalog& nalog) {
    nalog = Nalog{};
    std::vector<Greska> greske;
    if (payload.empty()) return {{"", "prazan tekst"}};
    // What ends the payload is named at its end; the last field is read without it.
    const std::size_t kraj = payload.find_last_not_of(" \r\n");
    if (kraj == std::string_view::npos) return {{"", "u tekstu su samo razmaci ili prelomi reda"}};
    const bool razmakNaKraju = kraj + 1 < payload.size();
    payload = payload.substr(0, kraj + 1);
    const bool crtaNaKraju = payload.back() == '|';
    if (crtaNaKraju) payload.remove_suffix(1);

    Citac citac(nalog, greske);
    const std::vector<std::string_view> d = delovi(payload);
    for (const std::string_view deo : d) citac.ima(deo);
    for (const std::string_view deo : d) citac.deo(deo);
    citac.kraj();
    if (crtaNaKraju) greske.push_back({"", "posle poslednjeg polja ne sme stajati |"});
    if (razmakNaKraju) greske.push_back({"", "na kraju ne sme stajati razmak ni prelom reda"});
    return greske;
}

std::optional<Greska> procitaj(std::string_view payload, Nalog& nalog) {
    std::vector<Greska> greske = procitajSve(payload, nalog);
    if (greske.empty()) return std::nullopt;
    return std::move(greske.front());
}

std::string opisGreske(const Greska& g, const char* prefiks) {
    if (g.polje.empty()) return g.razlog;
    const Polje* p = polje(g.polje);
    if (prefiks && p && !p->kljuc.empty()) return prefiks + std::string(p->kljuc) + ": " + g.razlog;
    return g.polje + ": " + g.razlog;
}

std::string ocena(const std::vector<Greska>& greske) {
    if (greske.empty()) return "ispravan";
    std::string out = "greška: ";
    for (std::size_t i = 0; i < greske.size(); ++i)
        out.append(i == 0 ? "" : "; ").append(opisGreske(greske[i]));
    return out;
}

}  // namespace engine::ips
