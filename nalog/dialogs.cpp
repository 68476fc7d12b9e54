/*
 * Living DialogAnswers form a stack through previous_, and printAnswer binds whichever is newest
 * when it is called, noting the caption before answering.
 */
#include "nalog/dialogs.h"

namespace nalog {
namespace {
DialogAnswers* answers = nullptr;
}

DialogAnswers::DialogAnswers() : previous_(answers) { answers = this; }
DialogAnswers::~DialogAnswers() {
    if (answers == this) answers = previous_;
}

std::function<bool(QPrinter&)> printAnswer() {
    if (!answers) return {};
    return [a = answers](QPrinter& printer) {
        a->asked << QStringLiteral("Štampa");
        return a->print && a->print(printer);
    };
}

}  // namespace nalog
