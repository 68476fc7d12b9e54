#include "qr/crtez.h"

#include <QPainter>
#include <cmath>

namespace qr {

void crtaj(QPainter& p, const QRectF& mesto, const Simbol& s) {
    if (s.strana == 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(mesto, Qt::white);
    const qreal modul = mesto.width() / s.strana;
    // A row's run of dark modules as one rectangle: fewer of them on the page, and no
    // seam between neighbours where a viewer rounds their edges apart.
    for (int y = 0; y < s.strana; ++y)
        for (int x = 0; x < s.strana;) {
            if (!s.tamno(x, y)) {
                ++x;
                continue;
            }
            const int od = x;
            while (x < s.strana && s.tamno(x, y)) ++x;
            p.fillRect(
                QRectF(mesto.x() + od * modul, mesto.y() + y * modul, (x - od) * modul, modul),
                Qt::black);
        }
    p.restore();
}

QImage slika(const Simbol& s, int piksela, int dpi) {
    const int strana = s.strana * piksela;
    QImage out(strana, strana, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter p(&out);
        crtaj(p, QRectF(0, 0, strana, strana), s);
    }
    const int poMetru = static_cast<int>(std::lround(dpi / 0.0254));
    out.setDotsPerMeterX(poMetru);
    out.setDotsPerMeterY(poMetru);
    return out;
}

}  // namespace qr
