#pragma once
// The window class every window of the program derives from: a single-line frame
// of fixed size, button-face colour, Tahoma 8 pt, a client area sized in pixels at
// 96 pixels per inch, a show event and the plain show / close operations.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/events.h"

class TMainMenu;

enum TPosition { poDesigned, poDesktopCenter, poMainFormCenter };

class TForm : public QWidget {
    Q_OBJECT
public:
    // `name` is the instance name, used as the object name.
    explicit TForm(const QString& name);

    void setCaption(const QString& caption);
    QString caption() const;
    // Size of the client area (below the menu bar, if any).
    void setClientSize(int width, int height);
    QSize clientSize() const { return clientSize_; }
    void setPosition(TPosition position);
    TPosition position() const { return position_; }
    // Puts the main menu above the client area.
    void setMenu(TMainMenu* menu);
    TMainMenu* menu() const { return menu_; }
    // Controls are placed in the client area: create them with client() as parent.
    QWidget* client() const { return client_; }

    // Raised each time the window turns from hidden to visible, before it is displayed.
    TNotifyEvent OnShow;

    // Makes the window visible, brings it to the front and activates it.
    void Show();
    // Asks the window to close: the main window ends the program, any other hides.
    void Close();

    // The control the keyboard order begins with: it gets the focus when the window is
    // shown with no control focused yet.
    void setFirstControl(QWidget* control) { firstControl_ = control; }

    // Puts off making the window's controls until it is first made visible: `build`
    // runs once, just before, whichever way the window is shown. A window that may
    // stay hidden for the whole run then costs the start-up only its frame.
    void buildControlsWhenShown(std::function<void()> build) { buildControls_ = std::move(build); }
    // Makes the controls now if they were put off (see buildControlsWhenShown).
    void ensureControls();
    void setVisible(bool visible) override;

protected:
    // Qt's entry points, each guarded at its boundary (platform::guarded).
    // clang-format off
    void showEvent(QShowEvent* e) override { platform::guarded([&] { handleShow(e); }); }
    void closeEvent(QCloseEvent* e) override { platform::guarded([&] { handleClose(e); }); }
    void resizeEvent(QResizeEvent* e) override { platform::guarded([&] { handleResize(e); }); }
    void changeEvent(QEvent* e) override { platform::guarded([&] { handleChange(e); }); }
    // clang-format on

private:
    bool isMainForm() const;
    void placeFirstTime();
    void applySizeLimits();
    void focusFirstControl();
    void handleShow(QShowEvent* event);
    void handleClose(QCloseEvent* event);
    void handleResize(QResizeEvent* event);
    void handleChange(QEvent* event);

    QWidget* client_;
    std::function<void()> buildControls_;
    QPointer<QWidget> firstControl_;
    TMainMenu* menu_ = nullptr;
    TPosition position_ = poDesigned;
    bool placed_ = false;
    QSize clientSize_;
};

namespace platform {
// Chains the keyboard order of the given controls, in the order given; the first of
// them begins the order of their window.
void setTabOrder(std::initializer_list<QWidget*> controls);
}  // namespace platform
