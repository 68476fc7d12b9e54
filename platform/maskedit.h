#pragma once
// Masked field: a single-line edit whose text is always the beginning of a text
// matching its regular-expression mask, validated when the user leaves it.

#include <QLineEdit>

#include "platform/application.h"
#include "platform/maskmodel.h"

enum TcxEditMaskKind { emkStandard, emkRegExpr, emkRegExprEx };

class TcxMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    TcxMaskEdit(QWidget* parent, const QString& name);

    void setMaskKind(TcxEditMaskKind kind);
    void setEditMask(const QString& mask);
    QString editMask() const { return mask_; }
    void setBeepOnError(bool beep);
    bool beepOnError() const { return beepOnError_; }
    // The hint, shown as a tooltip.
    void setHint(const QString& hint);

    // Text assigned by the program: keeps what the mask admits one after another.
    // Hides QLineEdit::setText on purpose; always reach the field through this type.
    void setText(const QString& text);

    // Raised when the focus leaves the field (after a successful validation).
    TNotifyEvent OnExit;

    // Called by the application object before Qt sees an event: lets the focused
    // field refuse to give the focus away (returns true when the event is consumed).
    static bool applicationFilter(QObject* receiver, QEvent* event);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString mask_;
    platform::MaskModel model_;
    TcxEditMaskKind kind_ = emkRegExpr;
    bool beepOnError_ = false;
};
