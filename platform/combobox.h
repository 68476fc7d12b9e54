#pragma once
// Editable drop-down list that chooses items by what is typed: typing at the end
// completes with the first item that begins with the typed text (ignoring case).
// The item index counts from 0; -1 when no item is chosen.
//
// Qt's own completion, insertion and current index are not used for choosing: the
// box keeps its own item index, and the QComboBox current index only follows it when
// an item is chosen from the list (or with the arrow keys).

#include <QComboBox>

#include "platform/events.h"

enum TcxEditDropDownListStyle { lsEditFixedList, lsEditList, lsFixedList };

class TcxComboBox : public QComboBox {
    Q_OBJECT
public:
    TcxComboBox(QWidget* parent, const QString& name);

    // Replaces the items; the text stays and the index follows it.
    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const { return itemIndex_; }
    // Chooses an item as a pick from the list does (its text becomes the box's text);
    // -1 empties the text.
    void setItemIndex(int index);
    QString text() const;
    // Text assigned by the program; the index follows the choosing rules.
    void setText(const QString& text);
    // Places the box; its height is the one its font asks for.
    void setBounds(int left, int top, int width);

    // The box always acts as the lsEditList kind: typed text, completed from the list.
    // (Named so as not to hide QWidget::style().)
    TcxEditDropDownListStyle dropDownListStyle() const { return lsEditList; }

    // Raised after the text or the index changed, by the user or by the program.
    TNotifyEvent OnChange;

    void showPopup() override {
        platform::guarded([this] { openList(); });
    }

    // The index the choosing rules give a text that was not typed at its end: the
    // item equal to it (ignoring case), else the first item that begins with it,
    // else -1; the empty text gives -1.
    int indexForText(const QString& text) const;
    // The first item that begins with `text`, ignoring case, or -1.
    int firstBeginningWith(const QString& text) const;

signals:
    void itemIndexChanged(int index);

protected:
    // Qt's entry points, each guarded at its boundary (platform::guarded).
    // clang-format off
    void keyPressEvent(QKeyEvent* e) override { platform::guarded([&] { handleKeyPress(e); }); }
    void wheelEvent(QWheelEvent* e) override { platform::guarded([&] { handleWheel(e); }); }
    void changeEvent(QEvent* e) override { platform::guarded([&] { handleChange(e); }); }
    // clang-format on

private:
    void openList();
    void handleKeyPress(QKeyEvent* event);
    void handleWheel(QWheelEvent* event);
    void handleChange(QEvent* event);
    friend class TcxComboBoxEdit;
    // The user changed the text; `typedAtEnd` when one character was typed and
    // the cursor stands at the end.
    void userEdited(bool typedAtEnd);
    void choose(int index);
    void step(int delta);
    void setIndex(int index);
    void followFont();

    int itemIndex_ = -1;
    bool busy_ = false;
};
