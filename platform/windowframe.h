#pragma once
// The frame the window system draws around a window: what it offers (buttons,
// resizing) and how large it is. Qt's window flags cannot say everything a fixed
// frame needs: on X11 the window manager is told through the Motif hints; on Windows
// the window's style is set after Qt has created it (Qt gives every window that is
// not a fixed-size dialog a sizing border, and a fixed-size dialog no maximise box).

#include <QMargins>

class QWidget;

namespace platform {

enum class FrameKind {
    Window,  // system menu, minimise, maximise and close; maximising enlarges the frame
    Box,     // a message box: only the close button
};

// Gives `window` (created, not yet shown) a single-line frame of fixed size: no
// sizing border, the buttons of its kind. On X11 the window manager is told so; a
// window with a maximise button keeps the resize function there, since window
// managers maximise only a window they may resize (the form puts its size back when
// it is dragged in the normal state). On Windows the window's style is set, keeping
// its client area where it is. Call it before each showing: Qt writes its own hints
// and style when it creates the window.
void setFixedFrame(QWidget* window, FrameKind kind);

// Whether the window system may still change the size of a window with a fixed frame
// other than by maximising it, so that the form must put its size back itself: on X11,
// where the window keeps the resize function for the sake of maximising. Not on
// Windows, where the frame has no sizing border; there a size change that arrives
// just ahead of the news that the window was maximised must not be undone.
bool windowSystemMayResizeFixedFrames();

// The margins of the frame `window` (created, not yet shown) is going to get: as the
// window manager announces them, else as the window system already knows them, else
// those of `like`, a window on screen with a frame of the same kind.
QMargins frameMarginsFor(QWidget* window, const QWidget* like);

}  // namespace platform
