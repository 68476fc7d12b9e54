#include "nalog/dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace nalog {
namespace {
DialogAnswers* answers = nullptr;
}

DialogAnswers::DialogAnswers() : previous_(answers) { answers = this; }
DialogAnswers::~DialogAnswers() {
    if (answers == this) answers = previous_;
}

QString askSaveFileName(QWidget* owner, const QString& caption, const QString& filter,
                        const QString& suggested) {
    if (answers) {
        answers->asked << caption;
        return answers->saveFileName ? answers->saveFileName(caption, filter) : QString();
    }
    return QFileDialog::getSaveFileName(owner, caption, suggested, filter);
}

std::function<bool(QPrinter&)> printAnswer() {
    if (!answers) return {};
    return [a = answers](QPrinter& printer) {
        a->asked << QStringLiteral("Štampa");
        return a->print && a->print(printer);
    };
}

}  // namespace nalog
