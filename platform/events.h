#pragma once
// The event vocabulary every control and window is written against: the handler type
// of their events, a window's method as a handler, and the guard that keeps
// exceptions out of Qt's frames.

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QObject;

// Every event of a control or window is a handler taking the object that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

namespace platform {
// Shows an error that escaped the program's code in the default error box.
void reportEscaped(std::exception_ptr error) noexcept;

// Where reportEscaped sends the message of an escaped error: the application object
// sets its default error box here for as long as it lives. Without one, nothing is
// shown.
void setEscapedErrorBox(std::function<void(const QString& message)> box);

// Runs program code that Qt calls (an event override, a slot, a queued call) so that
// no exception ever passes through Qt's frames, which have no unwind tables: anything
// thrown stops the code here and is shown in the default error box, and the program
// goes on. Every such entry point of the program goes through this.
template <class F>
void guarded(F&& action) noexcept {
    std::exception_ptr error;
    try {
        std::forward<F>(action)();
    } catch (...) {
        error = std::current_exception();
    }
    if (error) reportEscaped(std::move(error));
}

// The same for an entry point that answers Qt with a value: the action's result, or
// `fallback` when it throws.
template <class T, class F>
T guarded(T fallback, F&& action) noexcept {
    guarded([&] { fallback = std::forward<F>(action)(); });
    return fallback;
}

// Calls an event handler of a control or window (if it has one) through guarded().
void invoke(const TNotifyEvent& handler, QObject* sender);

// A window's method as the event handler of a control: handler(this, &TfrmX::bZRClick).
template <class Window>
TNotifyEvent handler(Window* window, void (Window::*method)(QObject*)) {
    return [window, method](QObject* sender) { (window->*method)(sender); };
}
}  // namespace platform
