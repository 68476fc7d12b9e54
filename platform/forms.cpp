#include "platform/forms.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/windowframe.h"

TForm::TForm(const QString& name) : client_(new QWidget(this)) {
    setObjectName(name);
    setFont(platform::windowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    client_->setObjectName(name + QStringLiteral("_client"));
}

void TForm::setCaption(const QString& caption) { setWindowTitle(caption); }
QString TForm::caption() const { return windowTitle(); }

bool TForm::isMainForm() const { return Application && Application->MainForm() == this; }

void TForm::setClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    applySizeLimits();
}

void TForm::setPosition(TPosition position) { position_ = position; }

void TForm::setMenu(TMainMenu* menu) {
    menu_ = menu;
    menu->setParent(this);
    menu->setGeometry(0, 0, width(), menu->sizeHint().height());
    menu->show();
    applySizeLimits();
}

// The frame keeps its designed size. A window may still be maximised (the controls
// then keep their places and sizes), so its limits only stop it shrinking; any other
// change of its size in the normal state is undone where the window system allows one
// (see handleResize).
void TForm::applySizeLimits() {
    if (!clientSize_.isValid()) return;
    const int top = menu_ ? menu_->sizeHint().height() : 0;
    client_->setGeometry(0, top, clientSize_.width(), clientSize_.height());
    const QSize designed(clientSize_.width(), clientSize_.height() + top);
    setMinimumSize(designed);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) resize(designed);
}

void TForm::Show() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm::Close() { close(); }

void TForm::ensureControls() {
    if (!buildControls_) return;
    const std::function<void()> build = std::move(buildControls_);
    buildControls_ = nullptr;
    build();
}

// Qt calls this for show(), hide() and setVisible() alike; the controls are made
// before Qt shows the window's children, so they appear with it.
void TForm::setVisible(bool visible) {
    if (visible) platform::guarded([this] { ensureControls(); });
    QWidget::setVisible(visible);
}

void TForm::placeFirstTime() {
    placed_ = true;
    QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display || position_ == poDesigned) return;
    const QRect desktop = display->virtualGeometry();
    QRect area = desktop;
    if (position_ == poMainFormCenter) {
        TForm* main = Application ? Application->MainForm() : nullptr;
        if (main && main != this && main->isVisible())
            area = main->frameGeometry();
        else
            area = display->availableGeometry();
    }
    // The whole window is centred, frame and title bar included. Before the window
    // manager has framed it, its frame is as announced or as the main window's.
    const QMargins margins =
        platform::frameMarginsFor(this, Application ? Application->MainForm() : nullptr);
    QRect frame(QPoint(), size().grownBy(margins));
    frame.moveCenter(area.center());
    // Keep the title bar reachable.
    if (frame.right() > desktop.right()) frame.moveRight(desktop.right());
    if (frame.bottom() > desktop.bottom()) frame.moveBottom(desktop.bottom());
    if (frame.left() < desktop.left()) frame.moveLeft(desktop.left());
    if (frame.top() < desktop.top()) frame.moveTop(desktop.top());
    setGeometry(frame.marginsRemoved(margins));
}

void TForm::focusFirstControl() {
    if (focusWidget()) return;
    // Qt's focus chain is a ring through the window itself, and where the window sits
    // in it depends on how the order was built, so the walk starts at the control the
    // order begins with and goes once round.
    QWidget* start = firstControl_ ? firstControl_.data() : nextInFocusChain();
    QWidget* w = start;
    do {
        if (w != this && w->window() == this && (w->focusPolicy() & Qt::TabFocus) &&
            w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    } while (w && w != start);
}

void TForm::handleShow(QShowEvent* event) {
    if (!event->spontaneous()) {
        applySizeLimits();
        // The frame's hints first: the frame the window manager announces depends on them.
        platform::setFixedFrame(this, platform::FrameKind::Window);
        if (!placed_) placeFirstTime();
        // A secondary window belongs to the main window: it stays above it and has
        // no task-bar button of its own.
        TForm* main = Application ? Application->MainForm() : nullptr;
        if (main && main != this) {
            main->winId();
            if (windowHandle() && main->windowHandle())
                windowHandle()->setTransientParent(main->windowHandle());
        }
        platform::invoke(OnShow, this);
        focusFirstControl();
    }
    QWidget::showEvent(event);
}

void TForm::handleClose(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && isMainForm()) Application->Terminate();
}

void TForm::handleResize(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (menu_) menu_->setGeometry(0, 0, width(), menu_->sizeHint().height());
    if (clientSize_.isValid() && platform::windowSystemMayResizeFixedFrames() &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        QTimer::singleShot(0, this, [this] {
            platform::guarded([this] {
                if (!(windowState() &
                      (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
                    size() != minimumSize())
                    resize(minimumSize());
            });
        });
}

void TForm::handleChange(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && menu_)
        menu_->setGeometry(0, 0, width(), menu_->sizeHint().height());
}

namespace platform {
void setTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* w : controls) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    if (controls.size() > 0)
        if (auto* form = qobject_cast<TForm*>((*controls.begin())->window()))
            form->setFirstControl(*controls.begin());
}
}  // namespace platform
