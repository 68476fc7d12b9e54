#include "nalog/dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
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

bool askPrint(QWidget* owner, QPrinter& printer) {
    if (answers) {
        answers->asked << QStringLiteral("Štampa");
        return answers->print && answers->print(printer);
    }
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Štampanje naloga"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace nalog
