#pragma once
// The monkey's events: values drawn from a seeded generator, applied to whatever
// state the program is in (an event that does not apply, such as a click on a window
// that is not shown, does nothing), so that any list of them can be replayed.

#include <QString>
#include <random>

namespace monkey {

struct Event {
    enum Kind { Key, Paste, Click, Page, Open, Close };
    Kind kind = Key;
    int a = 0;  // key, text, window, opener
    int b = 0;  // x in thousandths, page
    int c = 0;  // y in thousandths

    static Event random(std::mt19937_64& random);
    QString describe() const;
};

// Applies the event as a user's input, through the windows.
void apply(const Event& event);

}  // namespace monkey
