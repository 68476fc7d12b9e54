// The QR codes of a picture through zxing-cpp: QR alone, looked for hard (turned,
// small, or in a large picture scaled down first), the bytes as the symbol holds them.
#include <ZXing/ReadBarcode.h>

#include <algorithm>

#include "qr/citac_nadji.h"

namespace qr::detail {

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

}  // namespace

std::vector<Nadjen> nadji(const Siva& slika) {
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
    return nadjeni;
}

}  // namespace qr::detail
