#pragma once
// Pictures compiled into the program.

#include <QIcon>
#include <QImage>

namespace resources {

// The coat of arms shown on the main window: 221 x 324, RGBA, transparent
// background.
QImage emblem();

// The application icon: the emblem in eight square sizes, 16 to 128 pixels.
QIcon applicationIcon();

}  // namespace resources
