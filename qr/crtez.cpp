#include "qr/crtez.h"

#include <QList>
#include <QPainter>

namespace qr {

void crtaj(QPainter& p, const QRectF& mesto, const Simbol& s) {
    if (s.strana == 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(mesto, Qt::white);
    const qreal modul = mesto.width() / s.strana;
    // A row's run of dark modules as one rectangle: fewer of them on the page, and no
    // seam between neighbours where a viewer rounds their edges apart. All of them in
    // one call, which a PDF writes as one filled path rather than a fill each.
    QList<QRectF> runs;
    for (int y = 0; y < s.strana; ++y)
        for (int x = 0; x < s.strana;) {
            if (!s.tamno(x, y)) {
                ++x;
                continue;
            }
            const int od = x;
            while (x < s.strana && s.tamno(x, y)) ++x;
            runs.append(
                QRectF(mesto.x() + od * modul, mesto.y() + y * modul, (x - od) * modul, modul));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRects(runs);
    p.restore();
}

}  // namespace qr
