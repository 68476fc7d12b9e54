#pragma once
// The frame the window system draws around a window: what it offers (buttons,
// resizing) and how large it is. Qt's window flags cannot say everything a fixed
// frame needs on X11; there the window manager is told through the Motif hints.
// Other window systems keep their native frames.

#include <QMargins>

class QWidget;

namespace platform {

enum class FrameKind {
    MainWindow,  // minimise and maximise buttons; maximising enlarges the frame
    Window,      // minimise button only
    Box,         // a message box: only the close button
};

// Tells the window manager that `window` (created, not yet shown) has a frame of
// fixed size: no resize handles, the buttons of its kind, and no resizing by dragging,
// except for the main window, which window managers maximise only while they may
// resize it. Call it before each showing: Qt writes its own hints when it creates
// the window.
void setFixedFrame(QWidget* window, FrameKind kind);

// The margins of the frame `window` (created, not yet shown) is going to get: as the
// window manager announces them, else as the window system already knows them, else
// those of `like`, a window on screen with a frame of the same kind.
QMargins frameMarginsFor(QWidget* window, const QWidget* like);

}  // namespace platform
