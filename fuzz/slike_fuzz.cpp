// A picture file read as "proveri slika" and the slip window read it, against what the
// reader promises: any bytes give either a GreskaSlike with a reason or a picture of
// at most kNajvisePiksela pixels whose every pixel is there; and each code found in
// a picture, written again as the command writes codes, reads back as the same bytes. stb_image's
// BMP reader is compiled into the project and instrumented with it; libpng, libjpeg-turbo, giflib
// and zxing-cpp are Debian's, run under the same AddressSanitizer.
//
// Input: a file's bytes (the seeds: a small code in each format).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qr/citac.h"
#include "qr/simbol.h"
#include "qr/slika.h"
#include "qr/slike.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// zxing's search over a picture grows with its pixels: larger pictures are decoded,
// and their codes looked for only now and then, to keep the runs many.
constexpr std::int64_t kTrazi = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bajtovi(reinterpret_cast<const char*>(data), size);
    qr::Siva s;
    try {
        s = qr::procitajSliku(bajtovi);
    } catch (const qr::GreskaSlike& e) {
        if (!*e.what()) fail("a refused picture without a reason");
        return 0;
    }
    const std::int64_t piksela = std::int64_t{s.sirina} * s.visina;
    if (s.sirina <= 0 || s.visina <= 0 || piksela > qr::kNajvisePiksela)
        fail("a picture outside its bounds");
    if (static_cast<std::int64_t>(s.pikseli.size()) != piksela) fail("pixels missing");
    if (piksela > kTrazi && data[size - 1] % 16 != 0) return 0;
    for (const std::string& kod : qr::procitajKodove(s)) {
        const auto ponovo = qr::procitajKodove(qr::procitajSliku(qr::png(qr::simbol(kod), 2)));
        if (ponovo.size() != 1 || ponovo.front() != kod)
            fail("a code read, written and read again differs");
    }
    return 0;
}
