// "ips --csv": a table of slips, each row written back with its payload, and with a
// folder given a PNG picture of each valid row.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "cli/fajl.h"
#include "cli/ips.h"
#include "cli/konzola.h"
#include "cli/tabela.h"
#include "engine/nalozi.h"
#include "qr/simbol.h"
#include "qr/slike.h"

namespace cli {

namespace {

struct Greska : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Nalozi {
public:
    Nalozi(const std::string& folder, int piksela, bool latinica)
        : folder_(folder), piksela_(piksela), latinica_(latinica) {}
    // The added fields of one row: its payload and, with a folder, its picture's file.
    bool red(std::size_t broj, const std::vector<std::string>& celije,
             std::vector<std::string>& dodato);

private:
    std::string folder_;
    int piksela_;
    bool latinica_;
    engine::ips::nalozi::RedNaloga red_;
    std::string payload_;
    engine::ips::Delovi delovi_;
};

bool Nalozi::red(std::size_t broj, const std::vector<std::string>& celije,
                 std::vector<std::string>& dodato) {
    // What a row leaves empty: the payment code of a fine, nothing else.
    static const engine::ips::Nalog kPrazno;
    if (auto zasto = engine::ips::nalozi::procitajRed(celije, kPrazno, latinica_, red_))
        throw Greska(*zasto);
    payload_.clear();
    if (const auto g = engine::ips::sastavi(red_.nalog, red_.latinica, payload_, delovi_))
        throw Greska(engine::ips::nalozi::opis(*g));
    dodato[0] = payload_;
    if (folder_.empty()) return true;
    const std::string put = folder_ + "/ips-" + std::to_string(broj) + ".png";
    const std::string problem = upisiSliku(put, qr::png(qr::simbol(payload_), piksela_));
    dodato[1] = problem.empty() ? put : "greška: " + problem;
    return problem.empty();
}

// Whether `ime` is a picture's name as a table's rows are given theirs: "ips-", digits,
// ".png", and nothing else.
bool slikaReda(std::u8string_view ime) {
    constexpr std::u8string_view pre = u8"ips-", posle = u8".png";
    if (ime.size() <= pre.size() + posle.size() || !ime.starts_with(pre) || !ime.ends_with(posle))
        return false;
    for (const char8_t c : ime.substr(pre.size(), ime.size() - pre.size() - posle.size()))
        if (c < u8'0' || c > u8'9') return false;
    return true;
}

// Removes the pictures of an earlier table from `folder`, so that none is taken for a
// row of this one (a row refused, or past the end of a shorter table); why one could
// not be removed, or empty.
std::string ukloniRanijeSlike(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> ranije;
    for (std::filesystem::directory_iterator i(folder, ec), kraj; !ec && i != kraj; i.increment(ec))
        if (slikaReda(i->path().filename().u8string()) &&
            i->symlink_status(ec).type() != std::filesystem::file_type::directory)
            ranije.push_back(i->path());
    if (ec) return "folder " + utf8(folder) + " se ne može pročitati: " + ec.message();
    for (const std::filesystem::path& p : ranije)
        if (!std::filesystem::remove(p, ec) && ec)
            return "ranija slika " + utf8(p) + " se ne može ukloniti: " + ec.message();
    return {};
}

}  // namespace

int ipsTabela(const IpsOpcije& o) {
    const std::filesystem::path folder = putanja(o.folder);
    if (!o.folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            konzola::greska("folder " + o.folder + " se ne može napraviti: " + ec.message());
            return 2;
        }
    }
    Nalozi nalozi(o.folder, o.slike.piksela, o.latinica);
    Tabela t;
    t.kolone = engine::ips::nalozi::kolone();
    t.dodate = {"ips"};
    kodiranjeTabele(o.kodiranje, t.kodiranje);
    if (!o.folder.empty()) {
        t.dodate.push_back("slika");
        t.pripremi = [&folder] { return ukloniRanijeSlike(folder); };
    }
    t.red = [&nalozi](std::size_t broj, const std::vector<std::string>& celije,
                      std::vector<std::string>& dodato) {
        return nalozi.red(broj, celije, dodato);
    };
    return obradiTabelu(t);
}

}  // namespace cli
