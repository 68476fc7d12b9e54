#pragma once
// The rule of the lost click: while the focused field holds a text that would fail
// its validation, a mouse press, a wheel turn or a shortcut that would take the focus
// to another control of its window does not reach that control. The press (with its
// release) is swallowed and the field shows its validation error; a wheel turn is
// swallowed quietly.
//
// Qt moves the focus on a press before any application event filter sees it, so the
// rule runs from the application object's notify (TApplication::addEventRule). The
// first field that validates on exit adds it there.

class QEvent;
class QObject;

namespace platform {

// A field that refuses to be left while its text would fail validation. Deriving
// from this puts the rule of the lost click in place for the application object.
class ValidatedOnExit {
public:
    ValidatedOnExit();
    // Whether leaving the field now would fail its validation.
    virtual bool wouldFailValidation() const = 0;
    // Keeps the focus in the field and shows its validation error.
    virtual void rejectExit() = 0;

protected:
    ~ValidatedOnExit() = default;
};

// The rule itself (returns true when the event is consumed); the application object
// runs it before Qt sees an event.
bool lostClickRule(QObject* receiver, QEvent* event);

}  // namespace platform
