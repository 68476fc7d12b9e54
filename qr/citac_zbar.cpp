// The QR codes of a picture through ZBar's image scanner: QR alone, its bytes as the
// symbol holds them (ZBAR_CFG_BINARY: no character set guessed, so "Ž" is not read
// as Shift-JIS).
#include <zbar.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

#include "qr/citac_nadji.h"

namespace qr::detail {

// zbar.h declares its C interface in the namespace zbar when included from C++.
using namespace zbar;

namespace {

struct Skener {
    void operator()(zbar_image_scanner_t* s) const { zbar_image_scanner_destroy(s); }
};
struct Slika {
    void operator()(zbar_image_t* s) const { zbar_image_destroy(s); }
};

std::unique_ptr<zbar_image_scanner_t, Skener> skener() {
    std::unique_ptr<zbar_image_scanner_t, Skener> s(zbar_image_scanner_create());
    if (!s) throw std::bad_alloc();
    zbar_image_scanner_set_config(s.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(s.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(s.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    return s;
}

Nadjen nadjen(const zbar_symbol_t* s) {
    const unsigned tacaka = zbar_symbol_get_loc_size(s);
    long x = 0, y = 0;
    int gore = INT_MAX, dole = INT_MIN;
    for (unsigned i = 0; i < tacaka; ++i) {
        const int ty = zbar_symbol_get_loc_y(s, i);
        x += zbar_symbol_get_loc_x(s, i);
        y += ty;
        gore = std::min(gore, ty);
        dole = std::max(dole, ty);
    }
    const long n = std::max(1u, tacaka);
    return {static_cast<int>(y / n), static_cast<int>(x / n), tacaka ? dole - gore : 0,
            std::string(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s))};
}

}  // namespace

std::vector<Nadjen> nadji(const Siva& slika) {
    const auto sk = skener();
    std::unique_ptr<zbar_image_t, Slika> z(zbar_image_create());
    if (!z) throw std::bad_alloc();
    zbar_image_set_format(z.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(z.get(), static_cast<unsigned>(slika.sirina),
                        static_cast<unsigned>(slika.visina));
    zbar_image_set_data(z.get(), slika.pikseli.data(), slika.pikseli.size(), nullptr);
    std::vector<Nadjen> nadjeni;
    if (zbar_scan_image(sk.get(), z.get()) < 0) return nadjeni;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(z.get()); s; s = zbar_symbol_next(s))
        if (zbar_symbol_get_type(s) == ZBAR_QRCODE) nadjeni.push_back(nadjen(s));
    return nadjeni;
}

}  // namespace qr::detail
