// GIF through giflib, record by record: only the first frame is decoded (a slurp of
// every frame would let a file of many frames take memory without bound), laid on its
// screen, the background and transparent pixels white.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "qr/slika_formati.h"

namespace qr::detail {

namespace {

struct Izvor {
    std::string_view bajtovi;
    std::size_t procitano = 0;
};

extern "C" int gifCitaj(GifFileType* f, GifByteType* u, int koliko) {
    auto* i = static_cast<Izvor*>(f->UserData);
    const std::size_t n =
        std::min(static_cast<std::size_t>(koliko), i->bajtovi.size() - i->procitano);
    std::memcpy(u, i->bajtovi.data() + i->procitano, n);
    i->procitano += n;
    return static_cast<int>(n);
}

struct Fajl {
    GifFileType* f = nullptr;
    ~Fajl() {
        if (f) DGifCloseFile(f, nullptr);
    }
};

[[noreturn]] void greska(int kod) {
    const char* s = GifErrorString(kod);
    ostecena("GIF", s ? s : "nepoznata greška");
}

// Reads an extension: a graphics control extension gives the transparent colour of the
// frame after it (-1: none); other extensions leave `boja` as it was.
void providna(GifFileType* f, int& boja) {
    int kod = 0;
    GifByteType* ext = nullptr;
    if (DGifGetExtension(f, &kod, &ext) == GIF_ERROR) greska(f->Error);
    while (ext) {
        GraphicsControlBlock gcb;
        if (kod == GRAPHICS_EXT_FUNC_CODE && DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK)
            boja = gcb.TransparentColor;
        kod = CONTINUE_EXT_FUNC_CODE;
        if (DGifGetExtensionNext(f, &ext) == GIF_ERROR) greska(f->Error);
    }
}

// The frame's rows, in the order the file holds them (four passes when interlaced).
std::vector<int> redosled(int visina, bool preplet) {
    std::vector<int> r;
    r.reserve(static_cast<std::size_t>(visina));
    if (!preplet) {
        for (int y = 0; y < visina; ++y) r.push_back(y);
        return r;
    }
    for (const auto& [pocetak, korak] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = pocetak; y < visina; y += korak) r.push_back(y);
    return r;
}

void okvir(GifFileType* f, int prozirna, Siva& s) {
    if (DGifGetImageDesc(f) == GIF_ERROR) greska(f->Error);
    const GifImageDesc& d = f->Image;
    const ColorMapObject* mapa = d.ColorMap ? d.ColorMap : f->SColorMap;
    if (!mapa) ostecena("GIF", "nema tabele boja");
    if (d.Width <= 0 || d.Height <= 0 ||
        static_cast<std::int64_t>(d.Width) * d.Height > kNajvisePiksela)
        ostecena("GIF", "okvir slike nije ispravan");
    std::uint8_t sive[256];
    for (int i = 0; i < 256; ++i) {
        const GifColorType& c = mapa->Colors[std::min(i, mapa->ColorCount - 1)];
        sive[i] = i == prozirna ? 255 : siva(c.Red, c.Green, c.Blue);
    }
    std::vector<GifPixelType> red(static_cast<std::size_t>(d.Width));
    for (const int y : redosled(d.Height, d.Interlace)) {
        if (DGifGetLine(f, red.data(), d.Width) == GIF_ERROR) greska(f->Error);
        const int sy = d.Top + y;
        if (sy < 0 || sy >= s.visina) continue;
        for (int x = 0; x < d.Width; ++x) {
            const int sx = d.Left + x;
            if (sx >= 0 && sx < s.sirina)
                s.pikseli[static_cast<std::size_t>(sy) * s.sirina + sx] = sive[red[x]];
        }
    }
}

}  // namespace

Siva gif(std::string_view bajtovi) {
    Izvor izvor{bajtovi};
    Fajl fajl;
    int kod = 0;
    fajl.f = DGifOpen(&izvor, gifCitaj, &kod);
    if (!fajl.f) greska(kod);
    Siva s = prazna(fajl.f->SWidth, fajl.f->SHeight);
    int prozirna = -1;
    for (;;) {
        GifRecordType vrsta;
        if (DGifGetRecordType(fajl.f, &vrsta) == GIF_ERROR) greska(fajl.f->Error);
        if (vrsta == EXTENSION_RECORD_TYPE) {
            providna(fajl.f, prozirna);
        } else if (vrsta == IMAGE_DESC_RECORD_TYPE) {
            okvir(fajl.f, prozirna, s);
            return s;
        } else if (vrsta == TERMINATE_RECORD_TYPE) {
            ostecena("GIF", "nema ni jedne slike");
        }
    }
}

}  // namespace qr::detail
