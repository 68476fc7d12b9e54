#include "qr/slike.h"

#include <png.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace qr {

namespace {

// libpng's output into a string. libpng is C: nothing may unwind through it, so a
// failed append is handed to it as its own error (a long jump back to png()).
void dodaj(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    bool ok = true;
    try {
        out->append(reinterpret_cast<const char*>(data), n);
    } catch (...) {
        ok = false;
    }
    if (!ok) png_error(png, "out of memory");
}

void nista(png_structp) {}

// One row of pixels for each row of modules: one bit a pixel, 0 black. Row y of the
// picture is the result's row y / piksela.
std::vector<unsigned char> redovi(const Simbol& s, int piksela, std::size_t korak) {
    std::vector<unsigned char> out(korak * s.strana, 0xFF);
    for (int y = 0; y < s.strana; ++y) {
        unsigned char* red = out.data() + y * korak;
        for (int x = 0; x < s.strana; ++x)
            if (s.tamno(x, y))
                for (int p = x * piksela; p < (x + 1) * piksela; ++p)
                    red[p / 8] &= static_cast<unsigned char>(~(0x80u >> (p % 8)));
    }
    return out;
}

// libpng reports an error by a long jump back to the setjmp here: this function
// holds nothing that needs destroying; the rows and the output belong to the caller.
bool kodiraj(const unsigned char* redovi, png_uint_32 strana, std::size_t korak, int piksela,
             int dpi, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, dodaj, nista);
    png_set_IHDR(png, info, strana, strana, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (dpi > 0) {
        const auto poMetru = static_cast<png_uint_32>(std::lround(dpi / 0.0254));
        png_set_pHYs(png, info, poMetru, poMetru, PNG_RESOLUTION_METER);
    }
    // Two colours in runs: no row filter compresses them as well as trying each.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // The fastest deflate: in a batch the time per picture counts more than its size
    // (a fine's code comes out at about 1 KB instead of 0.5 KB).
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < strana; ++y) png_write_row(png, redovi + y / piksela * korak);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string png(const Simbol& s, int piksela, int dpi) {
    const auto strana = static_cast<png_uint_32>(s.strana * piksela);
    const std::size_t korak = (strana + 7) / 8;
    const std::vector<unsigned char> r = redovi(s, piksela, korak);
    std::string out;
    out.reserve(2048);
    if (!kodiraj(r.data(), strana, korak, piksela, dpi, out))
        throw std::runtime_error("PNG slika se ne može napraviti");
    return out;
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
