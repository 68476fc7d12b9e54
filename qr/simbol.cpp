#include "qr/simbol.h"

#include <qrencode.h>
#include <stdexcept>

namespace qr {

Simbol simbol(std::string_view payload) {
    // Byte mode for the bytes as they are (no ECI header), level M, the version the
    // payload needs, the mask libqrencode finds best.
    QRcode* kod =
        QRcode_encodeData(static_cast<int>(payload.size()),
                          reinterpret_cast<const unsigned char*>(payload.data()), 0, QR_ECLEVEL_M);
    if (!kod) throw std::length_error("QR kod se ne može napraviti");
    Simbol s;
    s.strana = kod->width + 2 * kTihaZona;
    s.moduli.assign(static_cast<std::size_t>(s.strana) * s.strana, 0);
    for (int y = 0; y < kod->width; ++y)
        for (int x = 0; x < kod->width; ++x)
            s.moduli[static_cast<std::size_t>(y + kTihaZona) * s.strana + x + kTihaZona] =
                kod->data[y * kod->width + x] & 1;  // bit 0: dark
    QRcode_free(kod);
    return s;
}

}  // namespace qr
