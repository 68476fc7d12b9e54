#pragma once
// Shared pieces of the GUI tests: the application object as the program sets it up,
// and input that arrives the way a user's does (through the window, so that Qt moves
// the focus on a mouse press exactly as it does for a real click).

#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/vcl.h"
#include "ui/uAbout.h"
#include "ui/uGlavni.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"
#include "ui/startup.h"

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

// Sets the application up and creates the four windows with the program's own
// start-up (destroying any windows an earlier test created). Nothing is shown: call
// showMainForm() for what Run() shows.
inline void startProgram() {
    Application->DestroyForms();
    ui::startUp();
}

// Shows the main window as Application->Run() does, without entering the loop.
inline bool showMainForm() { return showAndActivate(Application->MainForm()); }

// Chooses `item` of the drop-down `menu` of a window's menu bar with the mouse: a
// click on the menu's title, then a click on the entry in the opened menu.
inline bool chooseMenuItem(QMenu* menu, QAction* item) {
    auto* bar = qobject_cast<QMenuBar*>(menu->parentWidget());
    if (!bar) return false;
    QWidget* top = bar->window();
    const QPoint title = bar->mapTo(top, bar->actionGeometry(menu->menuAction()).center());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
    if (!QTest::qWaitFor([menu] { return menu->isVisible() && menu->windowHandle(); }))
        return false;
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(item).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

// The same for a menu entry of the program's own menu class.
inline bool chooseMenuItem(QMenu* menu, TMenuItem* item) { return chooseMenuItem(menu, item->action()); }

// A safety net for a test that waits for a modal box: closes whatever box is still
// open when the time is up. It lives as long as the test's own scope, so it never
// fires into a later test or a later round of a loop, however slow the machine is.
class BoxWatchdog {
public:
    explicit BoxWatchdog(int milliseconds = 5000) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        timer_.start(milliseconds);
    }

private:
    QTimer timer_;
};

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
