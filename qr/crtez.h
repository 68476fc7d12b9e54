#pragma once
// The symbol drawn with a painter: on the screen, on the printed or PDF page, and into
// a picture for the clipboard. The Qt side of qr/; the command links only the rest.

#include <QImage>
#include <QRectF>

#include "qr/simbol.h"

class QPainter;

namespace qr {

// Fills `mesto` (a square, the quiet zone included) white and draws the dark modules
// black in it, without anti-aliasing: in whole device pixels when its side is a whole
// number of pixels a module, at the page's own size otherwise.
void crtaj(QPainter& p, const QRectF& mesto, const Simbol& s);

// The symbol as a picture, `piksela` pixels a module, `dpi` noted in it: the same
// pixels as png() of qr/slike.h.
QImage slika(const Simbol& s, int piksela, int dpi);

}  // namespace qr
