#pragma once
// What screen readers announce for the controls: a field or combo box is named by the
// label that stands by it, a control without such a label by a visible text given to
// it, and a control can be described further by the labels that explain it.

#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace platform {

// Makes `label` the label of `control`: screen readers name the control by the label's
// text, which stays the one source of it, and are told that the label labels it. A
// caption with an "&" would become a mnemonic (the "&" hidden, Alt+letter moving the
// focus), so such a label only lends its text as the name.
void labelFor(QLabel* label, QWidget* control);

// Names a control that no label stands by.
void nameFor(QWidget* control, const QString& name);

// Describes a control by the texts of the labels that explain it, one line each.
void describeBy(QWidget* control, std::initializer_list<const QLabel*> labels);

}  // namespace platform
