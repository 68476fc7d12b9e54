#pragma once
// Shared pieces of the GUI tests: the application object as the program sets it up,
// and input that arrives the way a user's does (through the window, so that Qt moves
// the focus on a mouse press exactly as it does for a real click).

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/vcl.h"

namespace guitest {

// Clicks the middle of `w` by sending the press and release to its window.
inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    QTest::mouseClick(top->windowHandle(), button, Qt::NoModifier, at);
}

// Shows a window as the program does and waits until it is active.
inline bool showAndActivate(TForm* form) {
    form->Show();
    return QTest::qWaitForWindowActive(form);
}

}  // namespace guitest

// main() for a QtTest class that needs the program's application object.
#define KB_GUI_TEST_MAIN(TestClass)                              \
    int main(int argc, char** argv) {                            \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))       \
            qputenv("QT_QPA_PLATFORM", "offscreen");             \
        TApplication app(argc, argv);                            \
        Application->Initialize();                               \
        Application->Title = QStringLiteral("Kontrolni Broj");   \
        TestClass test;                                          \
        return QTest::qExec(&test, argc, argv);                  \
    }
