#include "cli/ips.h"

#include <algorithm>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <cstdio>
#include <stdexcept>

#include "cli/fajl.h"
#include "cli/io.h"
#include "qr/simbol.h"
#include "qr/slike.h"

namespace cli {

namespace {

// The payload of `nalog`; throws std::runtime_error with the reason.
void payloadZa(const engine::ips::Nalog& nalog, std::string& out) {
    out.clear();
    if (const auto g = engine::ips::sastavi(nalog, out))
        throw std::runtime_error(opisGreske(*g, "--"));
}

// Prints the payload of one slip and writes its pictures; the exit status (0 or 1).
int ipsJedan(const engine::ips::Nalog& nalog, const IpsSlike& slike) {
    try {
        std::string payload;
        payloadZa(nalog, payload);
        // The pictures first: a payload is printed only once all that was asked is done.
        if (!slike.png.empty() || !slike.svg.empty()) {
            const qr::Simbol s = qr::simbol(payload);
            std::string greska;
            if (!slike.png.empty()) greska = upisiSliku(slike.png, qr::png(s, slike.piksela));
            if (greska.empty() && !slike.svg.empty())
                greska = upisiSliku(slike.svg, qr::svg(s, slike.piksela));
            if (!greska.empty()) throw std::runtime_error(greska);
        }
#ifdef _WIN32
        // The payload's bytes as they are: a Windows text stream would turn the CR LF
        // between a name's lines into CR CR LF.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        Output out;
        out.text() = std::move(payload);
        out.text() += '\n';
        return out.flush() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "greška: %s\n", e.what());
        return 1;
    }
}

}  // namespace

std::string opisGreske(const engine::ips::Greska& g, const char* prefiks) {
    if (g.polje.empty()) return g.razlog;
    const engine::ips::Polje* p = engine::ips::polje(g.polje);
    if (prefiks && p && !p->kljuc.empty()) {
        // Options are joined by "-", columns by "_".
        std::string ime(p->kljuc);
        if (*prefiks == 0) std::replace(ime.begin(), ime.end(), '-', '_');
        return prefiks + ime + ": " + g.razlog;
    }
    return g.polje + ": " + g.razlog;
}

int proveriIps(const std::vector<std::string>& payloads) {
    Output out;
    bool sviIspravni = true;
    engine::ips::Nalog nalog;
    const auto proveri = [&](std::string_view payload) {
        const auto g = engine::ips::procitaj(payload, nalog);
        out.text().append(g ? "greška: " + opisGreske(*g, nullptr) + "\n"
                            : std::string("ispravan\n"));
        sviIspravni &= !g;
        out.spill();
    };
    if (!payloads.empty()) {
        for (const std::string& p : payloads) proveri(p);
    } else if (!checkLines(out, [&](std::string_view line, std::size_t) { proveri(line); })) {
        return 2;
    }
    return checkedStatus(out, sviIspravni);
}

int pokreniIps(const IpsOpcije& o) {
    if (o.csv) return ipsTabela(o);
    if (!o.latinica) return ipsJedan(o.nalog, o.slike);
    engine::ips::Nalog nalog = o.nalog;
    engine::ips::uLatinicu(nalog);
    return ipsJedan(nalog, o.slike);
}

}  // namespace cli
