#include "qr/citac.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace qr {

namespace {

ZXing::DecodeHints podesavanja() {
    ZXing::DecodeHints h;
    h.setFormats(ZXing::BarcodeFormat::QRCode);
    h.setTryHarder(true);
    h.setTryRotate(true);
    h.setTryDownscale(true);
    h.setMaxNumberOfSymbols(255);
    return h;
}

struct Nadjen {
    int y, x, visina;  // its centre, and its height
    std::string bajtovi;
};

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
    static const ZXing::DecodeHints kPodesavanja = podesavanja();
    const ZXing::ImageView pogled(slika.pikseli.data(), slika.sirina, slika.visina,
                                  ZXing::ImageFormat::Lum);
    std::vector<Nadjen> nadjeni;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(pogled, kPodesavanja)) {
        if (!r.isValid()) continue;
        const ZXing::Position& p = r.position();
        const ZXing::PointI c = ZXing::Center(p);
        int gore = c.y, dole = c.y;
        for (const ZXing::PointI& t : p) {
            gore = std::min(gore, t.y);
            dole = std::max(dole, t.y);
        }
        const ZXing::ByteArray& b = r.bytes();
        nadjeni.push_back({c.y, c.x, dole - gore, std::string(b.begin(), b.end())});
    }
    poRedu(nadjeni);
    std::vector<std::string> kodovi;
    for (Nadjen& n : nadjeni) kodovi.push_back(std::move(n.bajtovi));
    return kodovi;
}

}  // namespace qr
