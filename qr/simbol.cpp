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

std::string svg(const Simbol& s, int piksela) {
    const std::string strana = std::to_string(s.strana), px = std::to_string(s.strana * piksela);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        px + "\" height=\"" + px + "\" viewBox=\"0 0 " + strana + " " + strana +
        "\" shape-rendering=\"crispEdges\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n<path fill=\"#000000\" d=\"";
    for (int y = 0; y < s.strana; ++y)
        for (int x = 0; x < s.strana; ++x)
            if (s.tamno(x, y))
                out.append("M")
                    .append(std::to_string(x))
                    .append(",")
                    .append(std::to_string(y))
                    .append("h1v1h-1z");
    return out + "\"/>\n</svg>\n";
}

}  // namespace qr
