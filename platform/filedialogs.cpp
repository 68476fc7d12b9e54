/*
 * Asks for a file name through the system's file dialogs unless a FileDialogAnswers lives, in
 * which case the newest one answers: its constructor makes it current and remembers the one
 * before, and its destructor puts that one back.
 */
#include "platform/filedialogs.h"

#include <QFileDialog>

namespace platform {
namespace {

FileDialogAnswers* answers = nullptr;

using Answer = std::function<QString(const QString& caption, const QString& filter)>;

// Runs only while `answers` is set, and notes the caption even when no answer is set.
QString answered(const Answer& answer, const QString& caption, const QString& filter) {
    answers->asked << caption;
    return answer ? answer(caption, filter) : QString();
}

}  // namespace

FileDialogAnswers::FileDialogAnswers() : previous_(answers) { answers = this; }
FileDialogAnswers::~FileDialogAnswers() {
    if (answers == this) answers = previous_;
}

QString askOpenFileName(QWidget* owner, const QString& caption, const QString& filter,
                        const QString& suggested) {
    // The test answer is given only the caption and filter, never `suggested`.
    if (answers) return answered(answers->openFileName, caption, filter);
    return QFileDialog::getOpenFileName(owner, caption, suggested, filter);
}

QString askSaveFileName(QWidget* owner, const QString& caption, const QString& filter,
                        const QString& suggested) {
    if (answers) return answered(answers->saveFileName, caption, filter);
    return QFileDialog::getSaveFileName(owner, caption, suggested, filter);
}

}  // namespace platform
