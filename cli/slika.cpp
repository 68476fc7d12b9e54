/*
 * Checks the IPS QR codes in picture files and folders. proveriSlike goes through the named paths
 * and expands each folder through slikeUFolderu into a sorted list of picture files. It passes
 * each file to jednaSlika, which reads the bytes, decodes the picture, finds its codes and judges
 * each one with ocenaSadrzaja. Every answer is appended to the shared Output's text and spilled
 * after each file, so lines are written as they are made. A file's failure becomes one error line
 * through greska and does not stop the rest, and the combined verdict sets the exit status through
 * checkedStatus.
 */
#include "cli/slika.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

#include "cli/fajl.h"
#include "cli/io.h"
#include "cli/ips.h"
#include "cli/text.h"
#include "qr/citac.h"
#include "qr/slika.h"

namespace cli {

namespace fs = std::filesystem;

namespace {

// The "-" fills the code-number column, so an error line has the same four fields as an answer.
// Both texts pass through shown, so a tab or line break in a file name or message cannot split the
// line.
void greska(const std::string& put, const std::string& zasto, std::string& out) {
    out.append(shown(put)).append("\t-\tgreška: ").append(shown(zasto)).append("\n");
}

// The codes of one picture file, a line each. True when it has codes, all valid.
bool jednaSlika(const std::string& put, std::string& out) {
    std::vector<std::string> kodovi;
    try {
        // Bytes, then a decoded picture, then its codes. Only GreskaSlike and bad_alloc are turned
        // into an error line here; any other exception goes up to main.
        kodovi = qr::procitajKodove(qr::procitajSliku(qr::procitajFajl(put)));
    } catch (const qr::GreskaSlike& e) {
        greska(put, e.what(), out);
        return false;
    } catch (const std::bad_alloc&) {
        greska(put, qr::kNemaMemorije, out);
        return false;
    }
    if (kodovi.empty()) {
        greska(put, qr::kNemaKoda, out);
        return false;
    }
    bool sviIspravni = true;
    for (std::size_t i = 0; i < kodovi.size(); ++i) {
        out.append(shown(put)).append("\t").append(std::to_string(i + 1)).append("\t");
        // ocenaSadrzaja appends the verdict and returns whether the code is valid. The &= keeps
        // the result false once any code fails.
        sviIspravni &= ocenaSadrzaja(kodovi[i], out);
        out.append("\t").append(shown(kodovi[i])).append("\n");
    }
    return sviIspravni;
}

// The pictures in a folder and its subfolders, in the order of their paths; an empty
// string and why, when it cannot be read through.
std::vector<std::string> slikeUFolderu(const fs::path& folder, std::string& zasto) {
    std::vector<std::string> slike;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // increment(ec) is used instead of ++ so that a read error ends the loop with ec set rather
    // than throwing. ec2 belongs to each entry, so an entry that cannot be examined is only
    // skipped.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        if (it->is_regular_file(ec2) && qr::imeSlike(utf8(it->path().filename())))
            slike.push_back(utf8(it->path()));
    }
    if (ec) zasto = ec.message();
    // Sorting makes the order independent of the order the directory is listed in.
    std::sort(slike.begin(), slike.end());
    return slike;
}

}  // namespace

int proveriSlike(const std::vector<std::string>& putanje) {
    Output out;
    bool sviIspravni = true;
    for (const std::string& put : putanje) {
        std::error_code ec;
        fs::path p;
        try {
            p = putanja(put);
        } catch (const std::exception&) {  // a name that is not UTF-8, on Windows
            p.clear();
        }
        // is_directory with an error code returns false for a path that does not exist, so such a
        // path also goes to jednaSlika for its error line.
        if (p.empty() || !fs::is_directory(p, ec)) {
            sviIspravni &= jednaSlika(put, out.text());
            out.spill();
            continue;
        }
        std::string zasto;
        const std::vector<std::string> slike = slikeUFolderu(p, zasto);
        for (const std::string& s : slike) {
            sviIspravni &= jednaSlika(s, out.text());
            out.spill();
        }
        // A folder that fails partway still has the pictures already found checked, and its error
        // line comes after them.
        if (!zasto.empty() || slike.empty()) {
            greska(put,
                   zasto.empty() ? "u folderu nema slika (PNG, JPEG, GIF ili BMP)"
                                 : "folder se ne može pročitati: " + zasto,
                   out.text());
            sviIspravni = false;
        }
    }
    return checkedStatus(out, sviIspravni);
}

}  // namespace cli
