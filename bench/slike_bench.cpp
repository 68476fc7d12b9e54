// Pictures read as "proveri slika" reads them: the file's bytes decoded and every QR
// code in them read. Items are pictures, so items_per_second is pictures a second on
// one core.
//   - a 500 × 500 picture of one slip's code, as a PNG and as a phone's JPEG (grey
//     paper, blurred, grainy, quality 60);
//   - an A4 page scanned at 300 dpi (2480 × 3508) with three slips' codes, as a JPEG
//     of quality 75, as a scanner writes it;
//   - a 500 × 500 picture with no code at all (what a folder of other scans costs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include "qr/citac.h"
#include "qr/simbol.h"
#include "qr/slika.h"

namespace {

const std::string kPayload =
    "K:PR|V:01|C:1|R:840000074332484318|N:PREKRŠAJNI SUD U KALNORU|I:RSD5000,00|"
    "P:Živko Šćekić, Đure Jakšića 7|SF:253|S:UPLATA PO PREKRŠAJNOM NALOGU|RO:9792116312314";

qr::Siva papir(int w, int h, std::uint8_t boja) {
    qr::Siva s;
    s.sirina = w;
    s.visina = h;
    s.pikseli.assign(static_cast<std::size_t>(w) * h, boja);
    return s;
}

// The code of `payload` at (x, y), `px` pixels a module, its dark modules `tamna`.
void nacrtaj(qr::Siva& s, const std::string& payload, int x, int y, int px, std::uint8_t tamna) {
    const qr::Simbol q = qr::simbol(payload);
    for (int my = 0; my < q.strana; ++my)
        for (int mx = 0; mx < q.strana; ++mx)
            for (int dy = 0; dy < px; ++dy)
                for (int dx = 0; dx < px; ++dx)
                    s.pikseli[static_cast<std::size_t>(y + my * px + dy) * s.sirina + x + mx * px +
                              dx] = q.tamno(mx, my) ? tamna : 255;
}

// A phone's grain and a lens' softness: noise, then a 3 × 3 box blur.
void zrno(qr::Siva& s) {
    std::mt19937 r(7);
    std::normal_distribution<double> n(0, 12);
    for (auto& p : s.pikseli) p = static_cast<std::uint8_t>(std::clamp(p + n(r), 0.0, 255.0));
    const qr::Siva o = s;
    for (int y = 1; y + 1 < s.visina; ++y)
        for (int x = 1; x + 1 < s.sirina; ++x) {
            int z = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) z += o.pikseli[(y + dy) * s.sirina + x + dx];
            s.pikseli[static_cast<std::size_t>(y) * s.sirina + x] =
                static_cast<std::uint8_t>(z / 9);
        }
}

std::string png(const qr::Siva& s) {
    png_image i{};
    i.version = PNG_IMAGE_VERSION;
    i.width = s.sirina;
    i.height = s.visina;
    i.format = PNG_FORMAT_GRAY;
    png_alloc_size_t n = 0;
    png_image_write_to_memory(&i, nullptr, &n, 0, s.pikseli.data(), s.sirina, nullptr);
    std::string b(n, '\0');
    if (!png_image_write_to_memory(&i, b.data(), &n, 0, s.pikseli.data(), s.sirina, nullptr))
        throw std::runtime_error("png");
    b.resize(n);
    return b;
}

std::string jpeg(const qr::Siva& s, int kvalitet) {
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* b = nullptr;
    unsigned long n = 0;
    jpeg_mem_dest(&c, &b, &n);
    c.image_width = s.sirina;
    c.image_height = s.visina;
    c.input_components = 1;
    c.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kvalitet, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW red = const_cast<JSAMPROW>(s.pikseli.data() + c.next_scanline * s.sirina);
        jpeg_write_scanlines(&c, &red, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bajtovi(reinterpret_cast<char*>(b), n);
    std::free(b);
    return bajtovi;
}

void procitaj(benchmark::State& state, const std::string& fajl, std::size_t kodova) {
    for (auto _ : state) {
        const auto k = qr::procitajKodove(qr::procitajSliku(fajl));
        if (k.size() != kodova) state.SkipWithError("codes missing");
        benchmark::DoNotOptimize(k.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = static_cast<double>(fajl.size());
}

void Png500(benchmark::State& state) {
    qr::Siva s = papir(500, 500, 255);
    nacrtaj(s, kPayload, 22, 22, 7, 0);
    procitaj(state, png(s), 1);
}
BENCHMARK(Png500);

void PhoneJpeg500(benchmark::State& state) {
    qr::Siva s = papir(500, 500, 205);
    nacrtaj(s, kPayload, 60, 60, 6, 40);
    zrno(s);
    procitaj(state, jpeg(s, 60), 1);
}
BENCHMARK(PhoneJpeg500);

void NoCode500(benchmark::State& state) {
    qr::Siva s = papir(500, 500, 230);
    zrno(s);
    procitaj(state, jpeg(s, 60), 0);
}
BENCHMARK(NoCode500);

// Three slips a page, each code about 25 mm wide at 300 dpi (5 pixels a module).
void A4At300Dpi(benchmark::State& state) {
    qr::Siva s = papir(2480, 3508, 250);
    for (int i = 0; i < 3; ++i)
        nacrtaj(s, kPayload + std::to_string(i), 1900, 300 + i * 1169, 5, 20);
    zrno(s);
    procitaj(state, jpeg(s, 75), 3);
}
BENCHMARK(A4At300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
