#include "qr/citac.h"

#include <algorithm>

#include "qr/citac_nadji.h"

namespace qr {

namespace {

using detail::Nadjen;

// Reading order: by the centres' heights; codes whose centres lie within half a code's
// height of the first of their row are side by side, the left one first.
void poRedu(std::vector<Nadjen>& nadjeni) {
    std::sort(nadjeni.begin(), nadjeni.end(),
              [](const Nadjen& a, const Nadjen& b) { return a.y < b.y; });
    for (auto red = nadjeni.begin(); red != nadjeni.end();) {
        auto kraj = std::find_if(red, nadjeni.end(),
                                 [&](const Nadjen& n) { return n.y - red->y > red->visina / 2; });
        std::sort(red, kraj, [](const Nadjen& a, const Nadjen& b) { return a.x < b.x; });
        red = kraj;
    }
}

}  // namespace

std::vector<std::string> procitajKodove(const Siva& slika) {
    if (slika.pikseli.empty()) return {};
    std::vector<Nadjen> nadjeni = detail::nadji(slika);
    poRedu(nadjeni);
    std::vector<std::string> kodovi;
    for (Nadjen& n : nadjeni) kodovi.push_back(std::move(n.bajtovi));
    return kodovi;
}

}  // namespace qr
