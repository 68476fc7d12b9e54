#pragma once
// Editable drop-down list that chooses items by what is typed: typing at the end
// completes with the first item that begins with the typed text (ignoring case).
// The item index counts from 0; -1 when no item is chosen.

#include <QComboBox>

#include "platform/application.h"

enum TcxEditDropDownListStyle { lsEditFixedList, lsEditList, lsFixedList };

class TcxComboBox : public QComboBox {
    Q_OBJECT
public:
    TcxComboBox(QWidget* parent, const QString& name);

    void setItems(const QStringList& items);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    QString text() const;
    // Text assigned by the program; the index follows the choosing rules.
    void setText(const QString& text);

private:
    int itemIndex_ = -1;
};
