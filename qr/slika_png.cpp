// PNG through libpng's simplified reading: every kind of PNG (palette, 16 bits,
// transparency, gamma) comes out as 8-bit gray over a white background.
#include <png.h>

#include "qr/slika_formati.h"

namespace qr::detail {

namespace {

struct Citanje {
    png_image slika{};
    Citanje() { slika.version = PNG_IMAGE_VERSION; }
    ~Citanje() { png_image_free(&slika); }
};

}  // namespace

Siva png(std::string_view bajtovi) {
    Citanje c;
    if (!png_image_begin_read_from_memory(&c.slika, bajtovi.data(), bajtovi.size()))
        ostecena("PNG", c.slika.message);
    Siva s = prazna(c.slika.width, c.slika.height);
    c.slika.format = PNG_FORMAT_GRAY;
    png_color belo{255, 255, 255};
    if (!png_image_finish_read(&c.slika, &belo, s.pikseli.data(), s.sirina, nullptr))
        ostecena("PNG", c.slika.message);
    return s;
}

}  // namespace qr::detail
