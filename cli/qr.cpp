#include "cli/qr.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/text.h"

namespace cli::qr {

namespace {

// libpng reports an error by a long jump back to the setjmp here: this function
// holds nothing that needs destroying, and the rows are made by the caller. Row y of
// the picture is redovi + (y / piksela) * korak: each row of modules is written
// `piksela` times.
bool pngUFajl(std::FILE* f, const unsigned char* redovi, png_uint_32 strana, std::size_t korak,
              int piksela) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, strana, strana, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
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

std::string nijeUpisano(const std::string& put, const char* zasto) {
    return "slika se ne može upisati u " + put +
           (zasto ? std::string(": ") + zasto : std::string());
}

std::string upisi(const std::string& put, const std::string& sadrzaj) {
    std::FILE* f = otvori(put, "wb");
    if (!f) return nijeUpisano(put, std::strerror(errno));
    const bool ok = std::fwrite(sadrzaj.data(), 1, sadrzaj.size(), f) == sadrzaj.size();
    if (std::fclose(f) != 0 || !ok) {
        std::remove(put.c_str());
        return nijeUpisano(put, nullptr);
    }
    return {};
}

}  // namespace

std::string pisiPng(const Simbol& s, int piksela, const std::string& put) {
    // One bit a pixel, 0 black; one row of pixels for each row of modules.
    const png_uint_32 strana = static_cast<png_uint_32>(s.strana * piksela);
    const std::size_t korak = (strana + 7) / 8;
    std::vector<unsigned char> redovi(korak * s.strana, 0xFF);
    for (int y = 0; y < s.strana; ++y) {
        unsigned char* red = redovi.data() + y * korak;
        for (int x = 0; x < s.strana; ++x)
            if (s.tamno(x, y))
                for (int p = x * piksela; p < (x + 1) * piksela; ++p)
                    red[p / 8] &= static_cast<unsigned char>(~(0x80u >> (p % 8)));
    }
    std::FILE* f = otvori(put, "wb");
    if (!f) return nijeUpisano(put, std::strerror(errno));
    const bool ok = pngUFajl(f, redovi.data(), strana, korak, piksela);
    if (std::fclose(f) != 0 || !ok) {
        std::remove(put.c_str());
        return nijeUpisano(put, nullptr);
    }
    return {};
}

std::string pisiSvg(const Simbol& s, int piksela, const std::string& put) {
    return upisi(put, svg(s, piksela));
}

}  // namespace cli::qr
