#pragma once
// A list box: lines of text, one of them the current one, chosen by click or arrow
// keys; read-only. On a list view and a string model (the program's Qt for Windows is
// built without the item-based list widget).

#include <QListView>
#include <QStringListModel>

class TListBox : public QListView {
    Q_OBJECT
public:
    TListBox(QWidget* parent, const QString& name);
    void addItem(const QString& text);
    int count() const;
    QString text(int row) const;
    int currentRow() const;
    void setCurrentRow(int row);
    // Where the line `row` is drawn, in the list's viewport.
    QRect itemRect(int row) const;

signals:
    void currentRowChanged(int row);

private:
    QStringListModel model_;
};
