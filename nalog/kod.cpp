/*
 * Turns a picture file, a clipboard image or pasted text into judged codes. procitaj runs a
 * picture source through qr::procitajKodove, judges each payload with oceni, and turns picture and
 * memory failures into the clerk's message. siva converts a Qt image to the gray form those
 * readers take. zaPolja, opisPolja and razlika then serve the window: the fields a code fills, a
 * fault named by its caption, and why the window's rebuilt code would differ.
 */
#include "nalog/kod.h"

#include <QStringList>
#include <new>

#include "engine/oblici.h"
#include "qr/citac.h"

namespace nalog {

namespace {

// The codes of the picture `slika()` gives, or why there are none.
template <class Slika>
Kodovi procitaj(Slika&& slika) {
    Kodovi k;
    // slika() is called inside the try, so a picture error raised while decoding the file or in
    // siva is caught here as well as one from reading the codes.
    try {
        for (std::string& p : qr::procitajKodove(slika())) k.kodovi.push_back(oceni(std::move(p)));
    } catch (const qr::GreskaSlike& e) {
        k.greska = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc&) {
        // Codes found before memory ran out are dropped, so the result holds either codes or a
        // reason.
        k.kodovi.clear();
        k.greska = QString::fromUtf8(qr::kNemaMemorije);
    }
    // No codes and no error means the picture held none, so an empty list always comes with a
    // reason.
    if (k.kodovi.empty() && k.greska.isEmpty()) k.greska = QString::fromUtf8(qr::kNemaKoda);
    return k;
}

}  // namespace

Kod oceni(std::string payload) {
    Kod k;
    k.payload = std::move(payload);
    k.greske = engine::ips::procitajSve(k.payload, k.nalog);
    return k;
}

Kodovi izFajla(const QString& ime) {
    const std::string put = ime.toUtf8().toStdString();
    return procitaj([&] { return qr::procitajSliku(qr::procitajFajl(put)); });
}

Kodovi saSlike(const QImage& slika) {
    // A null QImage gets a fixed message without calling the reader.
    if (slika.isNull()) return {{}, QStringLiteral("slika se ne može pročitati")};
    return procitaj([&] { return siva(slika); });
}

qr::Siva siva(const QImage& slika) {
    qr::Siva s = qr::prazna(slika.width(), slika.height());
    const QImage argb = slika.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) throw std::bad_alloc();  // Qt's conversion found no memory
    for (int y = 0; y < s.visina; ++y) {
        const auto* red = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // The gray pixels are packed sirina bytes to a row, so row y starts at y * sirina; the
        // size_t cast keeps that product out of int.
        std::uint8_t* u = s.pikseli.data() + static_cast<std::size_t>(y) * s.sirina;
        for (int x = 0; x < s.sirina; ++x)
            u[x] =
                qr::naBelom(qr::siva(qRed(red[x]), qGreen(red[x]), qBlue(red[x])), qAlpha(red[x]));
    }
    return s;
}

engine::ips::Nalog zaPolja(const engine::ips::Nalog& procitan) {
    engine::ips::Nalog n = procitan;
    n.racunPlatioca.clear();
    // An account that engine::oblici::racun cannot parse stays as the code has it.
    if (const engine::oblici::Broj r = engine::oblici::racun(procitan.racun)) n.racun = r.oblik();
    // The code's model 97 stands first ("97" then the check digits): read so, it takes
    // the reference reader's canonical form.
    if (procitan.poziv.starts_with("97"))
        if (const engine::oblici::Broj r = engine::oblici::poziv("97-" + procitan.poziv.substr(2)))
            n.poziv = r.oblik();
    return n;
}

QString opisPolja(const engine::ips::Greska& greska, const engine::ips::Nalog& n) {
    const engine::ips::Polje* field = engine::ips::polje(greska.polje);
    const QString name = field ? QString::fromUtf8(field->naziv.data(), field->naziv.size())
                               : QString::fromStdString(greska.polje);
    const std::string_view t = greska.polje;
    // Only these four tags are checked; when one of them is empty, a plain "not filled" replaces
    // the engine's reason.
    const bool empty = (t == "R" && n.racun.empty()) || (t == "N" && n.primalac.empty()) ||
                       (t == "I" && n.iznos.empty()) || (t == "SF" && n.sifra.empty());
    return name + QStringLiteral(": ") +
           (empty ? QStringLiteral("polje nije popunjeno") : QString::fromStdString(greska.razlog));
}

QString razlika(const Kod& kod, bool latinica) {
    const engine::ips::Nalog polja = zaPolja(kod.nalog);
    std::string payload;
    engine::ips::Delovi delovi;
    // The slip is first rebuilt from the fields it would show; if that fails, the difference is
    // that there will be no code at all.
    if (const auto g = engine::ips::sastavi(polja, latinica, payload, delovi))
        return QStringLiteral("Popunjen nalog neće imati kod: %1.").arg(opisPolja(*g, polja));
    if (payload == kod.payload) return {};
    QStringList zasto;
    if (!kod.nalog.racunPlatioca.empty())
        zasto << QStringLiteral("nalog za uplatu nema račun platioca");
    std::string kakoJe;
    // The build without Latin is tried only when latinica; if its bytes differ from the Latin
    // build, the transliteration is given as a cause.
    if (latinica && !engine::ips::sastavi(polja, false, kakoJe, delovi) && kakoJe != payload)
        zasto << QStringLiteral("naziv primaoca, uplatilac i svrha su u kodu naloga latinicom");
    // Bytes differ but no listed cause applies: the same data, written in the slip's own form.
    if (zasto.isEmpty()) zasto << QStringLiteral("isti podaci, zapisani kako ih nalog piše");
    return QStringLiteral("Kod naloga neće biti isti kao pročitani: %1.")
        .arg(zasto.join(QStringLiteral("; ")));
}

}  // namespace nalog
