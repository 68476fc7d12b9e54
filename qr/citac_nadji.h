#pragma once
// The QR reader itself, one of two built in (qr/citac.cpp puts what it finds in
// reading order): zxing-cpp (citac_zxing.cpp) where Debian's package is at hand, as on
// Linux; ZBar (citac_zbar.cpp) in the Windows build, built from Debian's source.

#include <string>
#include <vector>

#include "qr/slika.h"

namespace qr::detail {

struct Nadjen {
    int y, x, visina;  // its centre, and its height, in pixels
    std::string bajtovi;
};

// Every QR code in `slika` with its place, in no particular order.
std::vector<Nadjen> nadji(const Siva& slika);

}  // namespace qr::detail
