#include "platform/combobox.h"

#include <QLineEdit>

#include "platform/fonts.h"

TcxComboBox::TcxComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFont(platform::fieldFont());
}

void TcxComboBox::setItems(const QStringList& items) {
    clear();
    addItems(items);
}

void TcxComboBox::setItemIndex(int index) {
    itemIndex_ = index;
    setCurrentIndex(index);
}

QString TcxComboBox::text() const { return currentText(); }

void TcxComboBox::setText(const QString& text) {
    setEditText(text);
    itemIndex_ = findText(text, Qt::MatchFixedString);
}
