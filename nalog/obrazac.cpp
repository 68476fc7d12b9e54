/*
 * Draws one payment slip in millimetres on any painter. Mere maps millimetres from the slip's top
 * left corner to device pixels. polje draws a caption and a boxed field, shrinking the type with
 * uklopi until the text fits. crtajObrazac places every field, the line between the halves and the
 * QR code, with captions chosen by the slip's script. zaStampu fills an Obrazac from the engine's
 * parts, and the last functions render the code as a PNG and as an image.
 */
#include "nalog/obrazac.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "engine/ips.h"
#include "qr/crtez.h"
#include "qr/slike.h"

namespace nalog {
namespace {

constexpr qreal kCaptionMm = 2.4;  // the printed captions' type
constexpr qreal kTextMm = 3.4;     // the typed texts' type
// The square the code and its quiet zone are drawn into, set 3 mm in from the slip's right edge.
constexpr qreal kCodeMm = 36.0;    // the code with its quiet zone
constexpr qreal kPaddingMm = 1.2;

// Millimetres on the page to device pixels.
class Mere {
public:
    // k_ is device pixels per millimetre: at 600 dpi, 600 / 25.4 ≈ 23.6.
    Mere(QPointF pocetak, qreal dpi) : pocetak_(pocetak), k_(dpi / 25.4) {}
    qreal mm(qreal d) const { return d * k_; }
    QRectF r(qreal x, qreal y, qreal w, qreal h) const {
        // Rectangles are offset by pocetak, so the same layout draws a slip anywhere on a sheet.
        return {pocetak_.x() + mm(x), pocetak_.y() + mm(y), mm(w), mm(h)};
    }

private:
    QPointF pocetak_;
    qreal k_;
};

QFont slova(const Mere& m, qreal visinaMm, bool podebljano = false) {
    QFont f(QStringLiteral("Tahoma"));
    // The size is in pixels, so the type's height follows the device's dpi, and it is never below
    // 1 pixel. At 600 dpi, 3.4 mm gives lround(80.3) = 80 pixels.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(m.mm(visinaMm)))));
    f.setBold(podebljano);
    return f;
}

// The widest of `redovi` in `f`.
qreal sirina(const QFont& f, const QStringList& redovi) {
    const QFontMetricsF metrics(f);
    qreal w = 0;
    for (const QString& red : redovi) w = std::max(w, metrics.horizontalAdvance(red));
    return w;
}

// The type for `redovi` in `mesto` (device pixels): from `visinaMm` down, a little
// smaller each step, until every line fits its width and the lines its height.
QFont uklopi(const Mere& m, qreal visinaMm, const QStringList& redovi, QSizeF mesto) {
    QFont f = slova(m, visinaMm);
    // Each step shrinks the type by 8%: from 3.4 mm it goes 3.13, 2.88, 2.65 and on. If nothing
    // fits before the height drops to 0.8 mm, the last and smallest type tried is kept.
    for (qreal visina = visinaMm; visina > 0.8; visina *= 0.92) {
        f = slova(m, visina);
        if (sirina(f, redovi) <= mesto.width() &&
            QFontMetricsF(f).lineSpacing() * redovi.size() <= mesto.height())
            break;
    }
    return f;
}

// A caption above its box, and the box with the lines in it, each in a type small
// enough to fit whole: never cut (Cyrillic's captions are wider).
void polje(QPainter& p, const Mere& m, QRectF mesto, const QString& naslov,
           const QStringList& redovi, Qt::Alignment poravnanje = Qt::AlignLeft) {
    // The caption's strip starts 3.2 mm above the box and is 3.0 mm tall, so it ends 0.2 mm above
    // the box's top edge.
    const QRectF natpis =
        m.r(mesto.x(), mesto.y() - kCaptionMm - 0.8, mesto.width(), kCaptionMm + 0.6);
    // Only the width limits a caption: the height given is so large that a single line always fits
    // it.
    p.setFont(uklopi(m, kCaptionMm, {naslov}, {natpis.width(), 1e9}));
    p.drawText(natpis, Qt::AlignLeft | Qt::AlignBottom, naslov);
    const QRectF okvir = m.r(mesto.x(), mesto.y(), mesto.width(), mesto.height());
    p.drawRect(okvir);
    // A field with no lines still gets its caption and its empty box.
    if (redovi.isEmpty()) return;
    // The text is inset kPaddingMm at the sides and 0.6 mm at the top and bottom, so it stays
    // clear of the frame lines.
    const QRectF unutra =
        okvir.adjusted(m.mm(kPaddingMm), m.mm(0.6), -m.mm(kPaddingMm), -m.mm(0.6));
    p.setFont(uklopi(m, kTextMm, redovi, unutra.size()));
    p.drawText(unutra, poravnanje | Qt::AlignVCenter, redovi.join(QLatin1Char('\n')));
}

// The printed form's captions, in each script.
struct Natpisi {
    const char* naslov;
    const char* uplatilac;
    const char* svrha;
    const char* primalac;
    const char* pecat;
    const char* prijem;
    const char* sifra;
    const char* valuta;
    const char* iznos;
    const char* racun;
    const char* model;
    const char* poziv;
    const char* kod;
};

constexpr Natpisi kLatinica{"NALOG ZA UPLATU",
                            "uplatilac",
                            "svrha uplate",
                            "primalac",
                            "pečat i potpis uplatioca",
                            "mesto i datum prijema",
                            "šifra plaćanja",
                            "valuta",
                            "iznos",
                            "račun primaoca",
                            "model",
                            "poziv na broj (odobrenje)",
                            "NBS IPS QR: platite skeniranjem u aplikaciji banke"};
constexpr Natpisi kCirilica{"НАЛОГ ЗА УПЛАТУ",
                            "уплатилац",
                            "сврха уплате",
                            "прималац",
                            "печат и потпис уплатиоца",
                            "место и датум пријема",
                            "шифра плаћања",
                            "валута",
                            "износ",
                            "рачун примаоца",
                            "модел",
                            "позив на број (одобрење)",
                            "НБС ИПС QR: платите скенирањем у апликацији банке"};

QString t(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void crtajObrazac(QPainter& p, QPointF pocetak, qreal dpi, const Obrazac& o, const qr::Simbol& kod,
                  bool okvir) {
    const Mere m(pocetak, dpi);
    // Any script other than Cirilica gets the Latin captions.
    const Natpisi& n = o.pismo == Pismo::Cirilica ? kCirilica : kLatinica;
    p.save();
    // Antialiasing is off, so lines and the code's modules are drawn with hard edges; the pen is
    // 0.2 mm wide.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, m.mm(0.2)));
    p.setBrush(Qt::NoBrush);
    // The outer frame is drawn only when okvir is set; crtajList passes false and draws dashed cut
    // lines instead.
    if (okvir) p.drawRect(m.r(0, 0, kVelicinaMm.width(), kVelicinaMm.height()));

    p.setFont(slova(m, 4.0, true));
    p.drawText(m.r(106, 3, 98, 6), Qt::AlignRight | Qt::AlignVCenter, t(n.naslov));

    // The left half: who pays, what for, to whom.
    polje(p, m, {6, 13, 92, 17}, t(n.uplatilac), o.uplatilac);
    // An empty purpose gives an empty list, so its box holds no line rather than one blank line.
    polje(p, m, {6, 36, 92, 11}, t(n.svrha),
          o.svrha.isEmpty() ? QStringList() : QStringList{o.svrha});
    polje(p, m, {6, 53, 92, 17}, t(n.primalac), o.primalac);
    p.drawLine(QPointF(m.r(6, 88, 0, 0).topLeft()), QPointF(m.r(60, 88, 0, 0).topLeft()));
    p.drawLine(QPointF(m.r(66, 88, 0, 0).topLeft()), QPointF(m.r(98, 88, 0, 0).topLeft()));
    p.setFont(slova(m, kCaptionMm));
    p.drawText(m.r(6, 89, 54, 4), Qt::AlignLeft | Qt::AlignTop, t(n.pecat));
    p.drawText(m.r(66, 89, 32, 4), Qt::AlignLeft | Qt::AlignTop, t(n.prijem));

    // A vertical line at 103 mm divides the slip's left half from its right half.
    p.drawLine(QPointF(m.r(103, 4, 0, 0).topLeft()), QPointF(m.r(103, 95, 0, 0).topLeft()));

    // The right half: the amount, the payee's account, the reference, and the code.
    polje(p, m, {106, 13, 17, 8}, t(n.sifra), {o.sifra}, Qt::AlignHCenter);
    polje(p, m, {125, 13, 12, 8}, t(n.valuta), {o.valuta}, Qt::AlignHCenter);
    polje(p, m, {139, 13, 26, 8}, t(n.iznos), {o.iznos}, Qt::AlignRight);
    polje(p, m, {106, 29, 59, 8}, t(n.racun), {o.racun}, Qt::AlignHCenter);
    polje(p, m, {106, 45, 10, 8}, t(n.model), {o.model}, Qt::AlignHCenter);
    polje(p, m, {118, 45, 47, 8}, t(n.poziv), {o.poziv}, Qt::AlignHCenter);

    // The code's square sits 12 mm from the top, and its caption wraps within the same 36 mm
    // column just below it.
    qr::crtaj(p, m.r(kVelicinaMm.width() - 3 - kCodeMm, 12, kCodeMm, kCodeMm), kod);
    p.setFont(slova(m, kCaptionMm));
    p.drawText(m.r(kVelicinaMm.width() - 3 - kCodeMm, 12 + kCodeMm + 0.5, kCodeMm, 8),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t(n.kod));
    p.restore();
}

namespace {

QString tekst(const std::string& s) { return QString::fromStdString(s); }

QStringList redovi(const std::vector<std::string>& linije) {
    QStringList out;
    for (const std::string& s : linije) out << tekst(s);
    return out;
}

}  // namespace

Obrazac zaStampu(const engine::ips::Delovi& d) {
    Obrazac o;
    o.uplatilac = redovi(d.platilac);
    o.svrha = tekst(d.svrha);
    o.primalac = redovi(d.primalac);
    o.sifra = tekst(d.sifra);
    o.valuta = QStringLiteral("RSD");
    o.iznos = tekst(d.iznos);
    o.racun = tekst(d.racunCrtice);
    o.model = tekst(d.model);
    // The reference field prints kontrolni directly followed by broj.
    o.poziv = tekst(d.kontrolni + d.broj);
    return o;
}

// Payer, payee and purpose are taken as they were typed in napisan; every other field keeps the
// form of the parts.
Obrazac zaStampu(const engine::ips::Delovi& d, const engine::ips::Nalog& napisan) {
    Obrazac o = zaStampu(d);
    o.uplatilac = redovi(napisan.platilac);
    o.primalac = redovi(napisan.primalac);
    o.svrha = tekst(napisan.svrha);
    return o;
}

// Pixels per unit of kod.strana, at least 1: a strana of 33 gives lround(10.74) = 11, and a strana
// of 0 gives 1 instead of dividing by zero.
int piksela(const qr::Simbol& kod) {
    // 3 cm at 300 dpi: 354 pixels.
    return kod.strana == 0 ? 1 : std::max(1, static_cast<int>(std::lround(354.33 / kod.strana)));
}

QByteArray pngKoda(const qr::Simbol& kod) {
    return QByteArray::fromStdString(qr::png(kod, piksela(kod), kDpiKoda));
}

// The saved PNG read back: the clipboard's picture has no encoder of its own.
QImage slikaKoda(const qr::Simbol& kod) { return QImage::fromData(pngKoda(kod), "PNG"); }

}  // namespace nalog
