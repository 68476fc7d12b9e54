#pragma once
// The file dialog and the print dialog of the slip window, behind a seam that tests
// answer (as platform::BoxRecorder answers the message boxes).

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace nalog {

// The name of a file to write, asked with the system's file dialog; empty when the
// clerk cancels. `filter` lists the kinds offered; `suggested` is the name proposed.
QString askSaveFileName(QWidget* owner, const QString& caption, const QString& filter,
                        const QString& suggested);

// The answer a DialogAnswers gives in place of the system's print dialog; empty when
// none lives, and the dialog is shown.
std::function<bool(QPrinter&)> printAnswer();

// While a DialogAnswers lives, neither dialog is shown: each question goes to its
// answer (an empty name, or not printing, when none is set) and its caption is noted.
class DialogAnswers {
public:
    DialogAnswers();
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    std::function<QString(const QString& caption, const QString& filter)> saveFileName;
    std::function<bool(QPrinter& printer)> print;
    QStringList asked;

private:
    DialogAnswers* previous_;
};

}  // namespace nalog
