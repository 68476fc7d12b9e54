#pragma once
// Pictures compiled into the program.

#include <QIcon>
#include <QImage>

namespace resources {

// The coat of arms shown on the main window: 221 x 324, RGBA, transparent
// background. Read from pixels stored as they are, without decoding; the image
// shares them with the program file until it is changed.
QImage emblem();

// The same coat of arms twice as fine (442 x 648, device pixel ratio 2), rendered
// from its scalable drawing, for screens with more than one device pixel per
// pixel. Decoded on each call.
QImage fineEmblem();

// The application icon: the emblem in eight square sizes, 16 to 128 pixels, as
// the .ico file of the Windows program holds it.
QIcon applicationIcon();

// The icon of the program's windows. On Windows the application icon; elsewhere
// the square sizes 16, 24, 32, 48, 64 and 128 from stored pixels, which need
// neither an image-format plug-in nor decoding.
QIcon windowIcon();

// The icon of the slip program's window (a payment slip with its code), the same
// square sizes from stored pixels, on every system.
QIcon slipWindowIcon();

}  // namespace resources
