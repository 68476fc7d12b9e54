#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include "platform/events.h"
#include "platform/windowframe.h"

namespace platform {
namespace {

BoxRecorder* recorder = nullptr;

// The width the title bar needs to show `caption` whole: its width in the title-bar
// font (bold, as window managers draw it) and room for the frame's icon and three
// buttons, each about as wide as the title bar is high, with some padding.
int captionWidth(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + 4 * button + 2 * metrics.averageCharWidth();
}

// A message box as wide as its caption needs, whose whole frame stands centred on the
// work area of the monitor that holds its owner.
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
    void showEvent(QShowEvent* e) override {
        platform::guarded([&] { handleShow(e); });
    }

private:
    void handleShow(QShowEvent* event) {
        if (!event->spontaneous()) reserveCaptionWidth();
        QMessageBox::showEvent(event);  // lays the box out and sizes it
        if (event->spontaneous()) return;
        platform::setFixedFrame(this, platform::FrameKind::Box);
        place();
    }

    // The box sizes itself to its layout whenever its contents change, so the width is
    // asked of the layout: the row of buttons spans the whole box.
    void reserveCaptionWidth() {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (!buttons || !layout()) return;
        const QMargins margins = layout()->contentsMargins();
        buttons->setMinimumWidth(captionWidth(windowTitle()) - margins.left() - margins.right());
    }

    // Before the box is shown, so that it appears in its place.
    void place() {
        QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QMargins margins = platform::frameMarginsFor(this, owner_);
        QRect frame(QPoint(), size().grownBy(margins));
        frame.moveCenter(screen->availableGeometry().center());
        setGeometry(frame.marginsRemoved(margins));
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
    const QMessageBox::Icon icon = request.kind == BoxKind::Information ? QMessageBox::Information
                                   : request.kind == BoxKind::Warning   ? QMessageBox::Warning
                                                                        : QMessageBox::Critical;
    ResultBox box(icon, request.caption, displayText(request.text), owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace platform

int MessageDlg(const QString& message, TMsgDlgType type) {
    using platform::BoxKind;
    platform::showBox(
        type == mtInformation
            ? platform::BoxRequest{BoxKind::Information, QStringLiteral("Information"), message}
            : platform::BoxRequest{BoxKind::Error, QStringLiteral("Error"), message});
    return QMessageBox::Ok;
}
