#pragma once
// The controls of the verification and calculation windows, made one way: each
// function makes a control with the settings its kind has in the window definitions,
// names it and puts it at the given place. Sizes that follow the font (a masked
// field's height, a combo box's) come from the control itself.

#include <QRect>
#include <QString>
#include <QStringList>
#include <string_view>

#include "platform/vcl.h"

namespace ui {

// A label that sizes itself to its caption, its top left corner at (left, top).
TcxLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top);
TcxLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                const QFont& font);
// A plain label of the designed size; where this system's Tahoma sets the caption a
// few pixels wider than the designer's did, the label widens rather than cut it off.
TLabel* plainLabel(QWidget* parent, const QString& name, const QString& caption, QRect place);
TButton* button(QWidget* parent, const QString& name, const QString& caption, QRect place);

// A masked field: regular-expression mask, the field font, the height that follows
// it. Screen readers name it by `label` when one is given and read the hint as its
// description.
struct MaskedFieldSettings {
    std::u16string_view mask;
    int left, top, width;
    Qt::Alignment alignment = Qt::AlignRight;
    bool beepOnError = true;  // a refused key beeps
    QString hint{};           // shown as the tooltip
    QString text{};           // the initial text
    TcxLabel* label = nullptr;
};
TcxMaskEdit* maskedField(QWidget* parent, const QString& name, const MaskedFieldSettings& settings);

// A read-only, centred field for a computed reference, showing "97 - " until then.
TcxTextEdit* resultField(QWidget* parent, const QString& name, int left, int top, int width);
// A drop-down list in the field font, its first item chosen.
TcxComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, int left,
                      int top, int width);

// A page of `pages`, added after those already there.
TcxTabSheet* page(TcxPageControl* pages, const QString& name, const QString& caption);

// A window's event handler as the event of a control: handler(this, &TfrmX::bZRClick).
template <class Window>
TNotifyEvent handler(Window* window, void (Window::*method)(QObject*)) {
    return [window, method](QObject* sender) { (window->*method)(sender); };
}

// The answer of a check: "Ispravan <what>" in an information box, or "Neispravan
// <what>" in an error box.
void announce(bool valid, const QString& what);

}  // namespace ui
