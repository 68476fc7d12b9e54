#include "platform/accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStringList>

namespace platform {
namespace {

// A combo box's list opens as a window of its own; it is announced under the box's name.
void nameList(QWidget* control, const QString& name) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) combo->view()->setAccessibleName(name);
}

}  // namespace

void labelFor(QLabel* label, QWidget* control) {
    if (label->text().contains(QLatin1Char('&')))
        control->setAccessibleName(label->text());
    else
        label->setBuddy(control);
    nameList(control, label->text());
}

void nameFor(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    nameList(control, name);
}

void describeBy(QWidget* control, std::initializer_list<const QLabel*> labels) {
    QStringList lines;
    for (const QLabel* label : labels) lines << label->text();
    control->setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

}  // namespace platform
