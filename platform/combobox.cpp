#include "platform/combobox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "platform/fonts.h"

// The box's edit line. It remembers, for the key being handled, the text that typing
// its character would give, so that the box can tell typing from any other change.
class TcxComboBoxEdit : public QLineEdit {
public:
    explicit TcxComboBoxEdit(QWidget* parent) : QLineEdit(parent) {}

    // Set only while a key that types printable characters is being handled.
    std::optional<QString> typedText;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        platform::guarded([&] { handleKeyPress(e); });
    }

private:
    void handleKeyPress(QKeyEvent* event) {
        const QString typed = event->text();
        const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(),
                                                               [](QChar c) { return c.isPrint(); });
        if (!printable) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const QString before = text();
        int from = cursorPosition(), to = from;
        if (hasSelectedText()) {
            from = selectionStart();
            to = selectionEnd();
        }
        typedText = before.left(from) + typed + before.mid(to);
        QLineEdit::keyPressEvent(event);
        typedText.reset();
    }
};

TcxComboBox::TcxComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    auto* edit = new TcxComboBoxEdit(this);
    setLineEdit(edit);
    // No completer, no insertion of typed texts, and none of Qt's own matching of the
    // typed text on Enter or when the focus leaves: the index is ours alone.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    disconnect(edit, SIGNAL(returnPressed()), this, nullptr);
    disconnect(edit, SIGNAL(editingFinished()), this, nullptr);
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
        platform::guarded([&] {
            const bool typedAtEnd = edit->typedText && *edit->typedText == text &&
                                    !edit->hasSelectedText() &&
                                    edit->cursorPosition() == text.length();
            userEdited(typedAtEnd);
        });
    });
    connect(this, &QComboBox::activated, this,
            [this](int index) { platform::guarded([&] { choose(index); }); });
    setFont(platform::fieldFont());
    followFont();
}

QStringList TcxComboBox::items() const {
    QStringList list;
    for (int i = 0; i < count(); ++i) list << itemText(i);
    return list;
}

void TcxComboBox::setItems(const QStringList& items) {
    const QString kept = text();
    busy_ = true;
    clear();
    addItems(items);
    lineEdit()->setText(kept);
    busy_ = false;
    setIndex(indexForText(kept));
}

void TcxComboBox::setItemIndex(int index) { choose(index); }

QString TcxComboBox::text() const { return lineEdit()->text(); }

void TcxComboBox::setText(const QString& text) {
    busy_ = true;
    lineEdit()->setText(text);
    busy_ = false;
    setIndex(indexForText(text));
    platform::invoke(OnChange, this);
}

void TcxComboBox::setBounds(int left, int top, int width) {
    setGeometry(left, top, width, height());
}

int TcxComboBox::firstBeginningWith(const QString& text) const {
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(text, Qt::CaseInsensitive)) return i;
    return -1;
}

int TcxComboBox::indexForText(const QString& text) const {
    if (text.isEmpty()) return -1;
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return firstBeginningWith(text);
}

void TcxComboBox::userEdited(bool typedAtEnd) {
    if (busy_) return;
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    if (!typedAtEnd) {
        setIndex(indexForText(text));
    } else {
        const int found = firstBeginningWith(text);
        if (found >= 0) {
            // What was typed stays as typed, in its own case; the rest of the item
            // follows it, selected (so "g" shows as "grad - Opština"). Through the
            // edit's own operations, so that undo takes the completion back.
            const QString rest = itemText(found).mid(text.length());
            if (!rest.isEmpty()) {
                busy_ = true;
                edit->insert(rest);
                edit->setSelection(text.length(), rest.length());
                busy_ = false;
            }
        }
        setIndex(found);
    }
    platform::invoke(OnChange, this);
}

void TcxComboBox::choose(int index) {
    if (index < 0 || index >= count()) index = -1;
    busy_ = true;
    if (currentIndex() != index) QComboBox::setCurrentIndex(index);
    lineEdit()->setText(index >= 0 ? itemText(index) : QString());
    if (hasFocus()) lineEdit()->selectAll();
    busy_ = false;
    setIndex(index);
    platform::invoke(OnChange, this);
}

void TcxComboBox::setIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    emit itemIndexChanged(index);
}

void TcxComboBox::step(int delta) {
    if (count() == 0) return;
    const int target = itemIndex_ < 0 ? 0 : std::clamp(itemIndex_ + delta, 0, count() - 1);
    if (target != itemIndex_ || text() != itemText(target)) choose(target);
}

void TcxComboBox::openList() {
    QComboBox::showPopup();
    // Qt marks its own current item; the list shows the chosen one, or none.
    QAbstractItemView* list = view();
    const QModelIndex chosen = itemIndex_ >= 0
                                   ? model()->index(itemIndex_, modelColumn(), rootModelIndex())
                                   : QModelIndex();
    if (chosen.isValid()) {
        list->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(chosen);
    } else {
        list->selectionModel()->clearSelection();
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void TcxComboBox::handleKeyPress(QKeyEvent* event) {
    const auto mods = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    const int page = std::max(1, maxVisibleItems() - 1);
    int delta = 0;
    // clang-format off
    switch (event->key()) {
    case Qt::Key_Up: delta = -1; break;
    case Qt::Key_Down: delta = 1; break;
    case Qt::Key_PageUp: delta = -page; break;
    case Qt::Key_PageDown: delta = page; break;
    default: break;
    }
    // clang-format on
    // Up and Down go through the items from the chosen one (Alt+Down opens the list,
    // as in Qt).
    if (delta != 0 && mods == Qt::NoModifier) {
        step(delta);
        event->accept();
        return;
    }
    // Enter accepts a completion as it stands: the completed rest is no longer
    // selected, so the next key adds to the text. Text and index stay.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible()) {
        QLineEdit* edit = lineEdit();
        if (edit->hasSelectedText() &&
            edit->selectionStart() + edit->selectionLength() == edit->text().length())
            edit->setCursorPosition(int(edit->text().length()));
    }
    QComboBox::keyPressEvent(event);
}

void TcxComboBox::handleWheel(QWheelEvent* event) {
    // Only the box with the focus turns through its items under the wheel.
    const int dy = event->angleDelta().y();
    if (!hasFocus() || dy == 0) {
        event->ignore();
        return;
    }
    step(dy > 0 ? -1 : 1);
    event->accept();
}

void TcxComboBox::handleChange(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) followFont();
}

void TcxComboBox::followFont() { setFixedHeight(sizeHint().height()); }
