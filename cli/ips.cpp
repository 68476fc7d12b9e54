#include "cli/ips.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <cstdio>
#include <stdexcept>

#include "cli/fajl.h"
#include "cli/io.h"
#include "cli/konzola.h"
#include "cli/text.h"
#include "qr/simbol.h"
#include "qr/slike.h"

namespace cli {

namespace {

// The payload of `nalog`, its texts in Latin when `latinica`; throws
// std::runtime_error with the reason.
void payloadZa(const engine::ips::Nalog& nalog, bool latinica, std::string& out) {
    out.clear();
    engine::ips::Delovi delovi;
    if (const auto g = engine::ips::sastavi(nalog, latinica, out, delovi))
        throw std::runtime_error(engine::ips::opisGreske(*g, "--"));
}

// Prints the payload of one slip and writes its pictures; the exit status (0 or 1).
int ipsJedan(const engine::ips::Nalog& nalog, bool latinica, const IpsSlike& slike) {
    try {
        std::string payload;
        payloadZa(nalog, latinica, payload);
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
        konzola::greska(e.what());
        return 1;
    }
}

// Appends the answer for one payload: its number, a tab, its verdict, a tab, the
// payload as a field of the line. True for "ispravan".
bool proveriJedan(std::string_view payload, std::size_t broj, bool red, std::string& out) {
    out.append(std::to_string(broj)).append("\t");
    bool ispravan = false;
    if (payload.empty() && red)
        out.append("greška: prazan red");
    else
        ispravan = ocenaSadrzaja(payload, out);
    out.append("\t").append(shown(payload)).append("\n");
    return ispravan;
}

}  // namespace

bool ocenaSadrzaja(std::string_view payload, std::string& out) {
    engine::ips::Nalog nalog;
    const std::vector<engine::ips::Greska> greske = engine::ips::procitajSve(payload, nalog);
    out.append(engine::ips::ocena(greske));
    return greske.empty();
}

int proveriIps(const std::vector<std::string>& payloads) {
    Output out;
    bool sviIspravni = true;
    if (!payloads.empty()) {
        for (std::size_t i = 0; i < payloads.size(); ++i) {
            sviIspravni &= proveriJedan(payloads[i], i + 1, false, out.text());
            out.spill();
        }
    } else if (!checkLines(out, [&](std::string_view line, std::size_t n) {
                   sviIspravni &= proveriJedan(line, n, true, out.text());
                   out.spill();
               })) {
        return 2;
    }
    return checkedStatus(out, sviIspravni);
}

int pokreniIps(const IpsOpcije& o) {
    if (o.csv) return ipsTabela(o);
    return ipsJedan(o.nalog, o.latinica, o.slike);
}

}  // namespace cli
