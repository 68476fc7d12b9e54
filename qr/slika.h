#pragma once
// Pictures as files hold them (PNG, JPEG/JFIF, GIF, BMP) read into gray pixels, for the
// QR reader (qr/citac.h). Plain C++ on well-kept decoders (libpng, libjpeg-turbo,
// giflib, and stb_image for BMP only), shared by the command and the slip window, so
// that both read the same file the same way. Never more than kNajvisePiksela pixels:
// a picture's size is read from its header before anything is allocated for it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qr {

// One byte a pixel, 0 black to 255 white, row after row. Transparent parts are white,
// as on paper.
struct Siva {
    int sirina = 0;
    int visina = 0;
    std::vector<std::uint8_t> pikseli;
};

// 8192 × 8192: an A4 page scanned at 600 dpi (4961 × 7016) fits.
inline constexpr std::int64_t kNajvisePiksela = std::int64_t{8192} * 8192;
// The largest picture file read; a larger one is refused before it is read.
inline constexpr std::int64_t kNajviseBajtova = std::int64_t{256} << 20;

// Why a picture cannot be read, in words for the clerk: "nije slika (PNG, JPEG, GIF ili
// BMP)", "slika je nepotpuna ili oštećena (PNG: ...)", "slika je prevelika: ...".
class GreskaSlike : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture in `bajtovi`, its format told from its first bytes (never from a file
// name). Of a GIF with several frames, the first. Throws GreskaSlike.
Siva procitajSliku(std::string_view bajtovi);

// The bytes of the file at `put` (UTF-8, also on Windows). Throws GreskaSlike when the
// file cannot be read ("fajl se ne može pročitati: ...") or is larger than
// kNajviseBajtova.
std::string procitajFajl(const std::string& put);

// A picture of `sirina` × `visina` pixels, white, its size checked first: throws
// GreskaSlike ("slika je prevelika: 9000 × 9000 piksela (najviše ...)" or "slika nema
// ni jedan piksel"). The decoders' start, and that of a picture decoded elsewhere (the
// slip window's clipboard).
Siva prazna(std::int64_t sirina, std::int64_t visina);

// The gray of a colour, as the eye weighs red, green and blue (ITU-R BT.601), and of a
// pixel `alfa` opaque over white paper.
inline std::uint8_t siva(unsigned r, unsigned g, unsigned b) {
    return static_cast<std::uint8_t>((r * 299 + g * 587 + b * 114 + 500) / 1000);
}
inline std::uint8_t naBelom(unsigned siva, unsigned alfa) {
    return static_cast<std::uint8_t>((siva * alfa + 255 * (255 - alfa) + 127) / 255);
}

// Whether a file of that name is taken as a picture when a folder is read through:
// .png, .jpg, .jpeg, .jfif, .gif, .bmp, in any case.
bool imeSlike(std::string_view ime);

}  // namespace qr
