// "ips --csv": a table of slips, each row written back with its payload, and with a
// folder given a PNG picture of each valid row.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "cli/csv.h"
#include "cli/io.h"
#include "cli/ips.h"
#include "cli/qr.h"

namespace cli {

namespace {

struct Greska : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where each column of kIpsKolone stands in the header, npos for an optional one that
// is not there. Empty, after a message on standard error, when a required one is
// missing.
std::vector<std::size_t> mestaKolona(const std::vector<std::string>& zaglavlje) {
    std::vector<std::size_t> mesta;
    for (std::size_t k = 0; k < std::size(kIpsKolone); ++k) {
        const std::size_t i = csv::kolona(zaglavlje, kIpsKolone[k], k == 0 ? "račun" : "");
        if (i == std::string::npos && k < kIpsObaveznih) {
            std::fprintf(stderr, "greška: zaglavlje tabele nema kolonu %s\n", kIpsKolone[k]);
            return {};
        }
        mesta.push_back(i);
    }
    return mesta;
}

// Whether a row's text fields go into Serbian Latin: its cell "latinica", or
// `podrazumevano` when that is empty.
bool latinicom(const std::string& celija, bool podrazumevano) {
    if (celija.empty()) return podrazumevano;
    if (celija == "da" || celija == "1") return true;
    if (celija == "ne" || celija == "0") return false;
    throw Greska("latinica: mora biti da ili ne (ili prazno)");
}

// The slip of one data row; throws for a row that is not one.
void nalogIzReda(std::string_view red, char sep, std::size_t kolona,
                 const std::vector<std::size_t>& mesta, std::vector<std::string>& polja,
                 bool latinica, engine::ips::Nalog& n) {
    if (red.empty()) throw Greska("prazan red");
    if (!csv::podeli(red, sep, polja)) throw Greska("navodnik nije zatvoren");
    if (polja.size() != kolona)
        throw Greska("broj kolona u redu (" + std::to_string(polja.size()) +
                     ") nije kao u zaglavlju (" + std::to_string(kolona) + ")");
    const auto uzmi = [&](std::size_t k) {
        return mesta[k] == std::string::npos ? std::string() : std::move(polja[mesta[k]]);
    };
    // A cell is one line of the payee or the payer; an empty one is none.
    const auto redovi = [&](std::size_t k, std::vector<std::string>& r) {
        std::string t = uzmi(k);
        r.clear();
        if (!t.empty()) r.push_back(std::move(t));
    };
    n.racun = uzmi(0);
    redovi(1, n.primalac);
    n.iznos = uzmi(2);
    n.poziv = uzmi(3);
    redovi(4, n.platilac);
    n.racunPlatioca = uzmi(5);
    n.sifra = uzmi(6);
    if (n.sifra.empty()) n.sifra = engine::ips::kSifraKazne;
    n.svrha = uzmi(7);
    if (latinicom(uzmi(8), latinica)) uLatinicu(n);
}

class Tabela {
public:
    Tabela(const std::string& folder, int piksela, bool latinica)
        : folder_(folder), piksela_(piksela), latinica_(latinica) {}
    int radi();

private:
    // The added columns of one data row; false when it has an error.
    bool red(std::size_t broj, std::string_view red, std::string& dodatak);

    std::string folder_;
    int piksela_;
    bool latinica_;
    char sep_ = ',';
    std::size_t kolona_ = 0;
    std::vector<std::size_t> mesta_;
    std::vector<std::string> polja_;
    engine::ips::Nalog nalog_;
    std::string payload_;
};

bool Tabela::red(std::size_t broj, std::string_view red, std::string& dodatak) {
    const char sep[] = {sep_, 0};
    try {
        nalogIzReda(red, sep_, kolona_, mesta_, polja_, latinica_, nalog_);
    } catch (const Greska& e) {
        dodatak += csv::polje(std::string("greška: ") + e.what(), sep_);
        if (!folder_.empty()) dodatak += sep;
        return false;
    }
    payload_.clear();
    if (const auto g = engine::ips::sastavi(nalog_, payload_)) {
        dodatak += csv::polje("greška: " + opisGreske(*g, ""), sep_);
        if (!folder_.empty()) dodatak += sep;
        return false;
    }
    dodatak += csv::polje(payload_, sep_);
    if (folder_.empty()) return true;
    const std::string put = folder_ + "/ips-" + std::to_string(broj) + ".png";
    const std::string problem = qr::pisiPng(qr::simbol(payload_), piksela_, put);
    dodatak.append(sep).append(csv::polje(problem.empty() ? put : "greška: " + problem, sep_));
    return problem.empty();
}

int Tabela::radi() {
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::u8path(folder_), ec);
        if (ec) {
            std::fprintf(stderr, "greška: folder %s se ne može napraviti: %s\n", folder_.c_str(),
                         ec.message().c_str());
            return 2;
        }
    }
    Output out;
    Input in(out);
    std::string_view linija;
    if (!in.next(linija)) {
        std::fputs("greška: na ulazu nema zaglavlja tabele\n", stderr);
        return 2;
    }
    const std::string_view zaglavlje = csv::bezOznake(linija);
    sep_ = csv::separator(zaglavlje);
    csv::podeli(zaglavlje, sep_, polja_);
    kolona_ = polja_.size();
    mesta_ = mestaKolona(polja_);
    if (mesta_.empty()) return 2;
    out.text().append(linija).append(1, sep_).append("ips");
    if (!folder_.empty()) out.text().append(1, sep_).append("slika");
    out.text() += '\n';

    bool sviIspravni = true;
    std::string dodatak;
    for (std::size_t broj = 1; in.next(linija); ++broj) {
        dodatak.clear();
        sviIspravni &= red(broj, linija, dodatak);
        out.text().append(linija).append(1, sep_).append(dodatak).append(1, '\n');
        out.spill();
    }
    if (!out.flush() || in.failed()) return 2;
    return sviIspravni ? 0 : 1;
}

}  // namespace

int ipsTabela(const std::string& folder, int piksela, bool latinica) {
    return Tabela(folder, piksela, latinica).radi();
}

}  // namespace cli
