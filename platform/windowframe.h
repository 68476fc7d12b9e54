#pragma once
// The frame the window system draws around a window: what it offers (buttons,
// resizing) and how large it is. Qt's window flags cannot say everything a fixed
// frame needs on X11; there the window manager is told through the Motif hints.
// Other window systems keep their native frames.

#include <QMargins>
#include <optional>

class QWidget;

namespace platform {

enum class FrameKind {
    MainWindow,  // minimise and maximise buttons; maximising enlarges the frame
    Window,      // minimise button only
    Box,         // a message box: only the close button
};

// Tells the window manager that `window` (created, not yet shown) has a frame of
// fixed size: it is not resized by dragging, and it has the buttons of its kind. Call
// it before each showing: Qt writes its own hints when it creates the window.
void setFixedFrame(QWidget* window, FrameKind kind);

// The margins of the frame `window` (created, not yet shown) is going to get: as the
// window manager announces them, else as the window system already knows them, else
// those of `like`, a window on screen with a frame of the same kind.
QMargins frameMarginsFor(QWidget* window, const QWidget* like);

// The margins of the frame the window manager is going to put around `window`
// (created, not yet shown), as it announces them when asked; none when the window
// system cannot tell before the window is shown. Waits briefly for the answer.
std::optional<QMargins> announcedFrameMargins(QWidget* window);

}  // namespace platform
