#pragma once
// The symbol drawn with a painter: on the screen and on the printed or PDF page. The
// Qt side of qr/; the command links only the rest.

#include <QRectF>

#include "qr/simbol.h"

class QPainter;

namespace qr {

// Fills `mesto` (a square, the quiet zone included) white and draws the dark modules
// black in it, without anti-aliasing: in whole device pixels when its side is a whole
// number of pixels a module, at the page's own size otherwise.
void crtaj(QPainter& p, const QRectF& mesto, const Simbol& s);

}  // namespace qr
