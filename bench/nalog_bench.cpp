// The slip window's work per keystroke: the payload built and the QR symbol encoded
// anew (the engine and qr/ alone), and the whole of it through the window, a key
// typed into the amount field on the offscreen platform and the code painted again.
// One iteration is one keystroke; the goal is under 2 ms on one core.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QTest>
#include <string>

#include "engine/ips.h"
#include "nalog/listovi.h"
#include "nalog/uNalog.h"
#include "platform/vcl.h"
#include "qr/simbol.h"

namespace {

engine::ips::Nalog fine() {
    engine::ips::Nalog n;
    n.racun = "840-743324843-18";
    n.primalac = {"BUDŽET REPUBLIKE SRBIJE"};
    n.platilac = {"PETAR PETROVIĆ", "NEMANJINA 4", "11000 BEOGRAD"};
    n.svrha = "UPLATA PO PREKRŠAJNOM NALOGU";
    n.poziv = "97-92-116312314";
    return n;
}

void payloadAndSymbol(benchmark::State& state) {
    engine::ips::Nalog n = fine();
    int i = 0;
    std::string out;
    for (auto _ : state) {
        n.iznos = std::to_string(1000 + i++ % 9000);
        out.clear();
        if (engine::ips::sastavi(n, out)) state.SkipWithError("slip refused");
        const qr::Simbol s = qr::simbol(out);
        benchmark::DoNotOptimize(s.moduli.data());
    }
}
BENCHMARK(payloadAndSymbol)->Unit(benchmark::kMicrosecond);

// Backspace and a digit by turns in the amount field, each followed by the code's
// repaint, as the clerk's typing does it.
void keystrokeThroughWindow(benchmark::State& state) {
    qputenv("KB_NALOG_CONF", "/nonexistent");
    TfrmNalog window;
    window.show();
    window.edRacun->setText(QStringLiteral("840-743324843-18"));
    window.edPrimalac->setPlainText(QStringLiteral("BUDŽET REPUBLIKE SRBIJE"));
    window.edUplatilac->setPlainText(QStringLiteral("PETAR PETROVIĆ\nNEMANJINA 4\n11000 BEOGRAD"));
    window.edSvrha->setText(QStringLiteral("UPLATA PO PREKRŠAJNOM NALOGU"));
    window.edPoziv->setText(QStringLiteral("97-92-116312314"));
    window.edIznos->setText(QStringLiteral("5000"));
    window.edIznos->setFocus();
    window.edIznos->end(false);
    bool erase = true;
    for (auto _ : state) {
        if (erase)
            QTest::keyClick(window.edIznos, Qt::Key_Backspace);
        else
            QTest::keyClick(window.edIznos, Qt::Key_7);
        erase = !erase;
        window.imgKod->repaint();
        if (window.payload().empty()) state.SkipWithError("no code");
    }
}
BENCHMARK(keystrokeThroughWindow)->Unit(benchmark::kMicrosecond);

// The PDF of a table of 1,000 slips, three to an A4 sheet, from the slips' payloads
// on: each slip composed, its code encoded and drawn. Its size is the counter
// "bytes"; the goal is under 10 s on one core.
void pdfOf1000Slips(benchmark::State& state) {
    engine::ips::Nalog n = fine();
    std::vector<nalog::NalogZaStampu> slips(1000);
    for (auto _ : state) {
        for (std::size_t i = 0; i < slips.size(); ++i) {
            n.iznos = std::to_string(1000 + i);
            std::string payload;
            engine::ips::Delovi parts;
            if (engine::ips::sastavi(n, payload, parts)) state.SkipWithError("slip refused");
            slips[i] = {nalog::zaStampu(parts), qr::simbol(payload)};
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!nalog::pisiPdf(buffer, slips)) state.SkipWithError("no PDF");
        state.counters["bytes"] = static_cast<double>(bytes.size());
    }
}
BENCHMARK(pdfOf1000Slips)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    Application->Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
