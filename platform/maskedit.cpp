#include "platform/maskedit.h"

#include <QFocusEvent>

#include "platform/fonts.h"

TcxMaskEdit::TcxMaskEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setFont(platform::fieldFont());
}

void TcxMaskEdit::setMaskKind(TcxEditMaskKind kind) { kind_ = kind; }
void TcxMaskEdit::setEditMask(const QString& mask) {
    mask_ = mask;
    model_ = platform::MaskModel(mask.toStdU16String());
}
void TcxMaskEdit::setBeepOnError(bool beep) { beepOnError_ = beep; }
void TcxMaskEdit::setHint(const QString& hint) { setToolTip(hint); }

void TcxMaskEdit::setText(const QString& text) {
    QLineEdit::setText(QString::fromStdU16String(model_.filter(text.toStdU16String())));
}

bool TcxMaskEdit::applicationFilter(QObject*, QEvent*) { return false; }

void TcxMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    platform::invoke(OnExit, this);
}
