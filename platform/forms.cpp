#include "platform/forms.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>

#include "platform/controls.h"
#include "platform/fonts.h"

TForm::TForm(const QString& name) : client_(new QWidget(this)) {
    setObjectName(name);
    setFont(platform::windowFont());
    client_->setObjectName(name + QStringLiteral("_client"));
}

void TForm::setCaption(const QString& caption) { setWindowTitle(caption); }
QString TForm::caption() const { return windowTitle(); }

void TForm::setClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    const int top = menu_ ? menu_->sizeHint().height() : 0;
    client_->setGeometry(0, top, width, height);
    setFixedSize(width, height + top);
}

void TForm::setPosition(TPosition position) { position_ = position; }

void TForm::setMenu(TMainMenu* menu) {
    menu_ = menu;
    menu->setParent(this);
    menu->move(0, 0);
    if (clientSize_.isValid()) setClientSize(clientSize_.width(), clientSize_.height());
}

void TForm::Show() {
    show();
    raise();
    activateWindow();
}

void TForm::Close() { close(); }

void TForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (!placed_) {
            placed_ = true;
            QRect area = screen() ? screen()->virtualGeometry() : QRect();
            if (position_ == poMainFormCenter && Application && Application->MainForm() &&
                Application->MainForm() != this)
                area = Application->MainForm()->frameGeometry();
            if (position_ != poDesigned && area.isValid()) {
                QRect frame = frameGeometry();
                frame.moveCenter(area.center());
                move(frame.topLeft());
            }
        }
        platform::invoke(OnShow, this);
    }
    QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (Application && Application->MainForm() == this) Application->Terminate();
}

namespace platform {
void setTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* w : controls) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
}  // namespace platform
