// IPS payloads read and built, against what the two promise each other: a payload the
// reader takes (its reference of model 97 or of any other) is built again from its
// fields (model 97 only), and what is built reads back as valid
// with the same fields, so building it once more gives the same payload; a slip the
// builder takes gives a payload the reader takes. The reader's list of faults is empty
// exactly when the payload is valid, begins with the fault the one-fault reader gives,
// and names each fault's field by a tag of the table. Nothing crashes or leaks.
//
// Input: the first byte chooses the direction. Reading: the rest is the payload.
// Building: the rest is the slip's parts separated by 0x1F, in the order of Nalog
// (a name's lines separated by 0x1E).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ips.h"

namespace {

using engine::ips::Nalog;

[[noreturn]] void fail(const char* what, std::string_view payload) {
    std::fprintf(stderr, "%s\npayload: %.*s\n", what, static_cast<int>(payload.size()),
                 payload.data());
    std::abort();
}

bool sameFields(const Nalog& a, const Nalog& b) {
    return a.racun == b.racun && a.primalac == b.primalac && a.racunPlatioca == b.racunPlatioca &&
           a.platilac == b.platilac && a.sifra == b.sifra && a.svrha == b.svrha &&
           a.poziv == b.poziv;
}

// A payload that was built: it reads back as valid, with the fields it was built
// from once they are in payload form, and builds again into itself.
void checkBuilt(const std::string& payload) {
    Nalog read;
    if (const auto g = engine::ips::procitaj(payload, read))
        fail(("built, not read: " + g->razlog).c_str(), payload);
    std::string again;
    if (const auto g = engine::ips::sastavi(read, again)) fail("read, not built again", payload);
    if (again != payload) fail("built again differently", payload);
    Nalog readAgain;
    engine::ips::procitaj(again, readAgain);
    if (!sameFields(read, readAgain) || read.iznos != readAgain.iznos)
        fail("read again differently", payload);
}

// Whether an amount as a payload gave it has fewer than the two decimals the builder
// writes: a reader takes "RSD1025,", which the builder refuses (a decimal sign promises
// one or two decimals), and "RSD1025,5" may not fit its field once the builder has
// given it both decimals (it refuses then, never cuts).
bool fewerThanTwoDecimals(const std::string& iznos) {
    const std::size_t comma = iznos.find(',');
    return comma == std::string::npos || iznos.size() - comma - 1 < 2;
}

// A reference the reader takes: of model 97 digits only with its check digits (which
// the builder composes again), of another model digits and dashes between them, at
// most 25 characters.
void checkReference(const std::string& ro, std::string_view payload) {
    if (ro.empty()) return;
    if (ro.size() > 25 || ro.size() < 3) fail("reference of a wrong length read", payload);
    const bool model97 = ro.compare(0, 2, "97") == 0;
    for (std::size_t i = 0; i < ro.size(); ++i) {
        const char c = ro[i];
        const bool dash = c == '-' && !model97 && i >= 2 && i + 1 < ro.size() && ro[i + 1] != '-';
        if ((c < '0' || c > '9') && !dash) fail("reference with a character refused read", payload);
    }
}

// Every fault the reader lists, against the first alone.
bool checkFaults(std::string_view payload) {
    Nalog all, first;
    const std::vector<engine::ips::Greska> faults = engine::ips::procitajSve(payload, all);
    const auto g = engine::ips::procitaj(payload, first);
    if (faults.empty() != !g) fail("the list and the first fault disagree", payload);
    if (g && (faults.front().polje != g->polje || faults.front().razlog != g->razlog))
        fail("the first fault is not the one-fault reader's", payload);
    for (const engine::ips::Greska& f : faults)
        if (f.razlog.empty() || (!f.polje.empty() && !engine::ips::polje(f.polje)))
            fail("a fault without its reason or with no field's tag", payload);
    return faults.empty();
}

void fromPayload(std::string_view payload) {
    if (!checkFaults(payload)) return;
    Nalog read;
    if (engine::ips::procitaj(payload, read)) fail("valid, then not", payload);
    checkReference(read.poziv, payload);
    // The builder composes model 97 only and reads its reference with the model or
    // without it: a reference of another model is refused, or, where its digits hold
    // as a model-97 reference without the model, taken as one. Not built again.
    if (!read.poziv.empty() && read.poziv.compare(0, 2, "97") != 0) return;
    std::string built;
    if (const auto g = engine::ips::sastavi(read, built)) {
        if (g->polje == "I" && fewerThanTwoDecimals(read.iznos)) return;
        fail(("read, not built: " + g->razlog).c_str(), payload);
    }
    Nalog readAgain;
    if (engine::ips::procitaj(built, readAgain)) fail("rebuilt, not read", built);
    if (!sameFields(read, readAgain)) fail("rebuilt with other fields", built);
    checkBuilt(built);
}

std::vector<std::string> split(std::string_view text, char by) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t at = text.find(by);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

void fromParts(std::string_view input) {
    std::vector<std::string> p = split(input, '\x1F');
    p.resize(8);
    Nalog n;
    n.racun = p[0];
    if (!p[1].empty()) n.primalac = split(p[1], '\x1E');
    n.iznos = p[2];
    n.racunPlatioca = p[3];
    if (!p[4].empty()) n.platilac = split(p[4], '\x1E');
    if (!p[5].empty()) n.sifra = p[5];
    n.svrha = p[6];
    n.poziv = p[7];
    std::string built = "kept";
    if (engine::ips::sastavi(n, built)) {
        if (built != "kept") fail("refused, but written", built);
        return;
    }
    checkBuilt(built.substr(4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1)
        fromParts(rest);
    else
        fromPayload(rest);
    return 0;
}
