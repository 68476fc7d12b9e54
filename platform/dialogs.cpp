#include "platform/dialogs.h"

#include <QMessageBox>

namespace platform {
namespace {
BoxRecorder* recorder = nullptr;
}

BoxRecorder::BoxRecorder() { recorder = this; }
BoxRecorder::~BoxRecorder() {
    if (recorder == this) recorder = nullptr;
}

void showBox(const BoxRequest& request) {
    if (recorder) {
        recorder->boxes.append(request);
        if (recorder->onBox) recorder->onBox(request);
        return;
    }
    QMessageBox box(request.kind == BoxKind::Information ? QMessageBox::Information
                                                         : QMessageBox::Critical,
                    request.caption, request.text, QMessageBox::Ok);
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
