#pragma once
// The print dialog of the slip window behind a seam that tests answer, beside the
// file dialogs' seam of the controls layer.

#include <functional>

#include "platform/filedialogs.h"

class QPrinter;

namespace nalog {

// The answer a DialogAnswers gives in place of the system's print dialog; empty when
// none lives, and the dialog is shown.
std::function<bool(QPrinter&)> printAnswer();

// While a DialogAnswers lives, neither the file dialogs nor the print dialog are
// shown: each question goes to its answer (an empty name, or not printing, when none
// is set) and its caption is noted.
class DialogAnswers : public platform::FileDialogAnswers {
public:
    DialogAnswers();
    ~DialogAnswers();

    std::function<bool(QPrinter& printer)> print;

private:
    DialogAnswers* previous_;
};

}  // namespace nalog
