#include "platform/windowframe.h"

#include <QtGui/qtguiglobal.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <optional>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

// X11 support needs the xcb headers (found by the build) and a Qt built for xcb.
#if defined(KB_HAVE_XCB) && QT_CONFIG(xcb)
#define KB_X11_FRAMES 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace platform {

#if defined(KB_X11_FRAMES)
namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The X connection when the program runs on X11, else null.
xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit values of a property of `window`; empty when it is not set.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

bool windowManagerSupports(xcb_connection_t* c, const char* name) {
    const xcb_atom_t wanted = atom(c, name);
    for (uint32_t a : cardinals(c, rootOf(c), atom(c, "_NET_SUPPORTED")))
        if (a == wanted) return true;
    return false;
}

// The Motif window manager hints (the property _MOTIF_WM_HINTS).
enum : uint32_t {
    kHintFunctions = 1u << 0,
    kHintDecorations = 1u << 1,
    kFunctionResize = 1u << 1,
    kFunctionMove = 1u << 2,
    kFunctionMinimize = 1u << 3,
    kFunctionMaximize = 1u << 4,
    kFunctionClose = 1u << 5,
    kDecorBorder = 1u << 1,
    kDecorTitle = 1u << 3,
    kDecorMenu = 1u << 4,
    kDecorMinimize = 1u << 5,
    kDecorMaximize = 1u << 6,
};

}  // namespace

void setFixedFrame(QWidget* window, FrameKind kind) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window->isWindow()) return;
    // No resize handles on any of them. A window keeps the resize function: window
    // managers maximise only a window they may resize, and the form itself puts its
    // size back when it is dragged in the normal state.
    uint32_t functions = kFunctionMove | kFunctionClose;
    uint32_t decorations = kDecorBorder | kDecorTitle | kDecorMenu;
    if (kind == FrameKind::Window) {
        functions |= kFunctionMinimize | kFunctionMaximize | kFunctionResize;
        decorations |= kDecorMinimize | kDecorMaximize;
    }
    const uint32_t hints[5] = {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
    const xcb_atom_t property = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property, property,
                        32, 5, hints);
    xcb_flush(c);
}

namespace {

// The margins of the frame the window manager is going to put around `window`
// (created, not yet shown), as it announces them when asked; none when it cannot
// tell. Waits briefly for the answer.
std::optional<QMargins> announcedFrameMargins(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window->isWindow() || !windowManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    // Ask the window manager (EWMH _NET_REQUEST_FRAME_EXTENTS) and wait for it to set
    // _NET_FRAME_EXTENTS on the window: left, right, top, bottom.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_delete_property(c, id, extents);
    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, false, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    const QDeadlineTimer deadline(500);
    do {
        const std::vector<uint32_t> e = cardinals(c, id, extents);
        if (e.size() == 4) return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

}  // namespace

#elif defined(Q_OS_WIN)

void setFixedFrame(QWidget* window, FrameKind kind) {
    if (!window->isWindow() || QGuiApplication::platformName() != QLatin1String("windows")) return;
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    const auto style = DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const auto exStyle = DWORD(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    DWORD wanted =
        (style & ~DWORD(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) | WS_CAPTION | WS_SYSMENU;
    if (kind == FrameKind::Window) wanted |= WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if (wanted == style) return;
    // The client area stays where it is; the frame around it changes, and with it
    // the margins Qt reads back from WM_NCCALCSIZE.
    RECT rect;
    GetClientRect(hwnd, &rect);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    SetWindowLongPtrW(hwnd, GWL_STYLE, LONG_PTR(wanted));
    AdjustWindowRectEx(&rect, wanted, FALSE, exStyle);
    SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}

namespace {
std::optional<QMargins> announcedFrameMargins(QWidget*) { return std::nullopt; }
}  // namespace

#else  // the native frame as it is

void setFixedFrame(QWidget*, FrameKind) {}

namespace {
std::optional<QMargins> announcedFrameMargins(QWidget*) { return std::nullopt; }
}  // namespace

#endif

bool windowSystemMayResizeFixedFrames() {
    return QGuiApplication::platformName() != QLatin1String("windows");
}

QMargins frameMarginsFor(QWidget* window, const QWidget* like) {
    if (const std::optional<QMargins> announced = announcedFrameMargins(window)) return *announced;
    if (window->windowHandle() && !window->windowHandle()->frameMargins().isNull())
        return window->windowHandle()->frameMargins();
    if (like && like->windowHandle()) return like->windowHandle()->frameMargins();
    return {};
}

}  // namespace platform
