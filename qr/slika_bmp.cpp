// BMP through stb_image, built here with its BMP reader alone (no other format of it is
// compiled in), its size limited as the other formats' are.
#include "qr/slika_formati.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 65536
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <memory>

namespace qr::detail {

namespace {

struct Oslobodi {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

std::uint32_t broj(std::string_view b, std::size_t na, int bajtova) {
    std::uint32_t v = 0;
    for (int i = bajtova - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[na + i]);
    return v;
}

// stb_image reads past the end of a file as zeros: a picture cut short would come out
// with black rows. Uncompressed pixels (BI_RGB, BI_BITFIELDS) must all be there.
void celaSlika(std::string_view b, int w, int h) {
    if (b.size() < 34) return;  // stb_image refuses such a header itself
    const std::uint32_t kompresija = broj(b, 30, 4);
    if (kompresija != 0 && kompresija != 3) return;
    const std::uint64_t red = (static_cast<std::uint64_t>(w) * broj(b, 28, 2) + 31) / 32 * 4;
    if (broj(b, 10, 4) + red * static_cast<std::uint64_t>(h) > b.size())
        ostecena("BMP", "fajl se završava pre kraja slike");
}

}  // namespace

Siva bmp(std::string_view bajtovi) {
    const auto* b = reinterpret_cast<const stbi_uc*>(bajtovi.data());
    const int n = static_cast<int>(std::min<std::size_t>(bajtovi.size(), INT32_MAX));
    int w = 0, h = 0, kanala = 0;
    if (!stbi_info_from_memory(b, n, &w, &h, &kanala)) ostecena("BMP", stbi_failure_reason());
    Siva s = prazna(w, h);
    celaSlika(bajtovi, w, h);
    // Gray and alpha, the library's own conversion from any depth and palette.
    std::unique_ptr<stbi_uc, Oslobodi> p(stbi_load_from_memory(b, n, &w, &h, &kanala, 2));
    if (!p) ostecena("BMP", stbi_failure_reason());
    if (w != s.sirina || h != s.visina) ostecena("BMP", "veličina se ne slaže");
    for (std::size_t i = 0; i < s.pikseli.size(); ++i)
        s.pikseli[i] = naBelom(p.get()[2 * i], p.get()[2 * i + 1]);
    return s;
}

}  // namespace qr::detail
