#pragma once
// The system's file dialogs, behind a seam that tests answer (as BoxRecorder answers
// the message boxes).

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// The name of a file to read or to write, asked with the system's file dialog; empty
// when the user cancels. `filter` lists the kinds offered ("PNG picture (*.png);;…"),
// `suggested` is the name proposed.
QString askOpenFileName(QWidget* owner, const QString& caption, const QString& filter,
                        const QString& suggested = {});
QString askSaveFileName(QWidget* owner, const QString& caption, const QString& filter,
                        const QString& suggested = {});

// While a FileDialogAnswers lives, no file dialog is shown: each question goes to its
// answer (an empty name, as if cancelled, when none is set) and its caption is noted
// in `asked`. Answers nest: the newest one answers.
class FileDialogAnswers {
public:
    FileDialogAnswers();
    ~FileDialogAnswers();
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    std::function<QString(const QString& caption, const QString& filter)> openFileName;
    std::function<QString(const QString& caption, const QString& filter)> saveFileName;
    QStringList asked;

private:
    FileDialogAnswers* previous_;
};

}  // namespace platform
