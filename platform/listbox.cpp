/*
 * Keeps the list's lines in its own string model; each call goes through that model's indexes, and
 * a row outside the list gives an invalid index.
 */
#include "platform/listbox.h"

TListBox::TListBox(QWidget* parent, const QString& name) : QListView(parent) {
    setObjectName(name);
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The selection model exists only once setModel has run, so it is connected after it; a
    // cleared current index reports row -1.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

void TListBox::addItem(const QString& text) {
    // Appends at the end: with three lines, the new one becomes row 3.
    const int row = model_.rowCount();
    model_.insertRows(row, 1);
    model_.setData(model_.index(row), text);
}

int TListBox::count() const { return model_.rowCount(); }

QString TListBox::text(int row) const { return model_.data(model_.index(row)).toString(); }

// -1 when no line is current.
int TListBox::currentRow() const { return currentIndex().row(); }

void TListBox::setCurrentRow(int row) { setCurrentIndex(model_.index(row)); }

QRect TListBox::itemRect(int row) const { return visualRect(model_.index(row)); }
