// JPEG and JFIF through libjpeg-turbo, decoded to gray by the library itself (from
// CMYK, which it cannot turn into gray, by hand from its four channels). libjpeg
// reports errors by a jump out of its own C frames: setjmp is in a frame that holds
// nothing with a destructor, and the error becomes an exception only after it.
#include <csetjmp>
#include <cstdio>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it, jerror.h jpeglib.h.
#include <jpeglib.h>
//
#include <jerror.h>

#include "qr/slika_formati.h"

namespace qr::detail {

namespace {

struct Greska {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
    char poruka[JMSG_LENGTH_MAX];
    bool nepotpuna;  // the data ended before the picture did
};

extern "C" void jpegGreska(j_common_ptr c) {
    auto* g = reinterpret_cast<Greska*>(c->err);
    (*c->err->format_message)(c, g->poruka);
    std::longjmp(g->skok, 1);
}

// A damaged part still decodes, and is no news; a picture cut short is an error.
extern "C" void jpegUpozorenje(j_common_ptr c, int nivo) {
    auto* g = reinterpret_cast<Greska*>(c->err);
    if (nivo == -1 && c->err->msg_code == JWRN_JPEG_EOF && !g->nepotpuna) {
        (*c->err->format_message)(c, g->poruka);
        g->nepotpuna = true;
    }
}

// One row of the decoded picture into gray. CMYK as Adobe writes it (inverted): the
// ink a channel leaves out is its value.
void uSivo(const JSAMPLE* red, int sirina, int kanala, std::uint8_t* u) {
    if (kanala == 1) {
        std::copy(red, red + sirina, u);
        return;
    }
    for (int x = 0; x < sirina; ++x, red += 4) {
        const unsigned k = red[3];
        u[x] = siva(red[0] * k / 255, red[1] * k / 255, red[2] * k / 255);
    }
}

// The decoding proper; false with the library's message in g.poruka on an error.
// Holds nothing with a destructor between setjmp and the library's calls.
bool dekodiraj(jpeg_decompress_struct& d, Greska& g, std::string_view bajtovi, Siva& s,
               std::vector<JSAMPLE>& red) {
    if (setjmp(g.skok)) return false;
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(bajtovi.data()),
                 static_cast<unsigned long>(bajtovi.size()));
    jpeg_read_header(&d, TRUE);
    const bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
    d.out_color_space = cmyk ? JCS_CMYK : JCS_GRAYSCALE;
    s = prazna(d.image_width, d.image_height);  // may throw: no jump pending past here
    jpeg_start_decompress(&d);
    red.resize(static_cast<std::size_t>(d.output_width) * d.output_components);
    while (d.output_scanline < d.output_height) {
        JSAMPROW r = red.data();
        const int y = static_cast<int>(d.output_scanline);
        if (jpeg_read_scanlines(&d, &r, 1) != 1) break;
        uSivo(red.data(), s.sirina, d.output_components,
              s.pikseli.data() + static_cast<std::size_t>(y) * s.sirina);
    }
    jpeg_finish_decompress(&d);
    return !g.nepotpuna;
}

struct Dekoder {
    jpeg_decompress_struct d{};
    Greska g{};
    Dekoder() {
        d.err = jpeg_std_error(&g.mgr);
        g.mgr.error_exit = jpegGreska;
        g.mgr.emit_message = jpegUpozorenje;
    }
    // Made in dekodiraj, where its errors are caught; never made: nothing to free.
    ~Dekoder() { jpeg_destroy_decompress(&d); }
};

}  // namespace

Siva jpeg(std::string_view bajtovi) {
    Dekoder k;
    Siva s;
    std::vector<JSAMPLE> red;
    if (!dekodiraj(k.d, k.g, bajtovi, s, red)) ostecena("JPEG", k.g.poruka);
    return s;
}

}  // namespace qr::detail
