#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include "platform/application.h"

namespace platform {
namespace {

BoxRecorder* recorder = nullptr;

// A message box centred on the work area of the monitor that holds its owner.
class ResultBox : public QMessageBox {
public:
    ResultBox(QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, owner), owner_(owner) {
        setTextFormat(Qt::PlainText);
        setDefaultButton(QMessageBox::Ok);
        setEscapeButton(QMessageBox::Ok);
        // A plain "OK", as a system message box has it: some desktop themes put a
        // picture on dialog buttons.
        button(QMessageBox::Ok)->setIcon(QIcon());
    }

protected:
    void showEvent(QShowEvent* e) override { platform::guarded([&] { handleShow(e); }); }

private:
    void handleShow(QShowEvent* event) {
        QMessageBox::showEvent(event);  // lays the box out and sizes it
        if (event->spontaneous()) return;
        QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        QSize frame = size();
        if (owner_) frame += owner_->frameGeometry().size() - owner_->geometry().size();
        QRect placed(QPoint(), frame);
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }

    QWidget* owner_;
};

// A carriage return alone breaks the line on screen, as does CR LF.
QString displayText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

BoxRecorder::BoxRecorder() : previous_(recorder) { recorder = this; }
BoxRecorder::~BoxRecorder() {
    if (recorder == this) recorder = previous_;
}

void showBox(const BoxRequest& request) {
    if (recorder) {
        recorder->boxes.append(request);
        if (recorder->onBox) recorder->onBox(request);
        return;
    }
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    ResultBox box(request.kind == BoxKind::Information ? QMessageBox::Information
                                                       : QMessageBox::Critical,
                  request.caption, displayText(request.text), owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace platform

int MessageDlg(const QString& message, TMsgDlgType type) {
    using platform::BoxKind;
    platform::showBox(type == mtInformation
                          ? platform::BoxRequest{BoxKind::Information, QStringLiteral("Information"), message}
                          : platform::BoxRequest{BoxKind::Error, QStringLiteral("Error"), message});
    return QMessageBox::Ok;
}
