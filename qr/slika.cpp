/*
 * Turns a picture file into gray pixels in three steps: procitajFajl reads the file's bytes under
 * a size cap, procitajSliku picks a decoder by the bytes' signature, and each decoder fills the
 * white, size-checked picture that prazna gives it. ostecena builds the message every decoder
 * throws for a damaged picture, and imeSlike decides by extension which files count as pictures.
 */
#include "qr/slika.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "qr/slika_formati.h"

namespace qr {

Siva prazna(std::int64_t sirina, std::int64_t visina) {
    // An empty format makes ostecena throw the reason alone, without the "nepotpuna ili oštećena"
    // wrapper.
    if (sirina <= 0 || visina <= 0) detail::ostecena("", "slika nema ni jedan piksel");
    // Dividing instead of multiplying keeps the check from overflowing: for 9000 × 9000 the limit
    // gives 67108864 / 9000 = 7456, and 9000 > 7456 refuses it.
    if (sirina > kNajvisePiksela / visina)
        throw GreskaSlike("slika je prevelika: " + std::to_string(sirina) + " × " +
                          std::to_string(visina) + " piksela (najviše " +
                          std::to_string(kNajvisePiksela / 1'000'000) + " miliona piksela)");
    Siva s;
    s.sirina = static_cast<int>(sirina);
    s.visina = static_cast<int>(visina);
    // Every pixel starts white, so parts a decoder never writes (a GIF frame smaller than its
    // screen) stay paper-coloured.
    s.pikseli.assign(static_cast<std::size_t>(sirina * visina), 255);
    return s;
}

namespace detail {

void ostecena(const char* format, const std::string& zasto) {
    if (!*format) throw GreskaSlike(zasto);
    throw GreskaSlike("slika je nepotpuna ili oštećena (" + std::string(format) + ": " + zasto +
                      ")");
}

}  // namespace detail

namespace {

bool pocinje(std::string_view b, std::string_view s) { return b.substr(0, s.size()) == s; }

// The name as the system takes it: on Windows UTF-16, elsewhere the bytes as they are.
std::filesystem::path putanja(const std::string& put) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(put.data()), put.size()));
}

struct Zatvori {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void neCita(const char* zasto) {
    throw GreskaSlike(std::string("fajl se ne može pročitati: ") + zasto);
}

[[noreturn]] void prevelik() {
    throw GreskaSlike("fajl je prevelik za sliku (najviše " +
                      std::to_string(kNajviseBajtova >> 20) + " MB)");
}

}  // namespace

Siva procitajSliku(std::string_view b) {
    if (pocinje(b, "\x89PNG\r\n\x1a\n")) return detail::png(b);
    if (pocinje(b, "\xff\xd8\xff")) return detail::jpeg(b);
    if (pocinje(b, "GIF87a") || pocinje(b, "GIF89a")) return detail::gif(b);
    if (pocinje(b, "BM")) return detail::bmp(b);
    // An empty input matches none of the signatures above, so it is only told apart here.
    if (b.empty()) throw GreskaSlike("fajl je prazan");
    throw GreskaSlike("nije slika (PNG, JPEG, GIF ili BMP)");
}

std::string procitajFajl(const std::string& put) {
    std::filesystem::path p;
    try {
        p = putanja(put);
    } catch (const std::exception&) {  // a name that is not UTF-8, on Windows
        neCita("ime nije ispravno");
    }
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) neCita("to je folder");
    const auto velicina = std::filesystem::file_size(p, ec);
    // If the size cannot be read (ec set), reading still goes on, and the loop below enforces the
    // same cap.
    if (!ec && velicina > static_cast<std::uintmax_t>(kNajviseBajtova)) prevelik();
#ifdef _WIN32
    std::unique_ptr<std::FILE, Zatvori> f(_wfopen(p.c_str(), L"rb"));
#else
    std::unique_ptr<std::FILE, Zatvori> f(std::fopen(p.c_str(), "rb"));
#endif
    if (!f) neCita(std::strerror(errno));
    std::string bajtovi;
    char blok[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(blok, 1, sizeof blok, f.get());
        // Checked before appending, so the string never grows past kNajviseBajtova.
        if (static_cast<std::int64_t>(bajtovi.size() + n) > kNajviseBajtova) prevelik();
        bajtovi.append(blok, n);
        // A short block means end of file or a read error; ferror below tells which.
        if (n < sizeof blok) break;
    }
    if (std::ferror(f.get())) neCita(std::strerror(errno));
    return bajtovi;
}

bool imeSlike(std::string_view ime) {
    const auto tacka = ime.rfind('.');
    if (tacka == std::string_view::npos) return false;
    std::string ext;
    // Only ASCII letters are lowered, and the extension is what follows the last dot: "a.tar.PNG"
    // gives "png".
    for (char c : ime.substr(tacka + 1))
        ext += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* s : {"png", "jpg", "jpeg", "jfif", "gif", "bmp"})
        if (ext == s) return true;
    return false;
}

}  // namespace qr
