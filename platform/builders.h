#pragma once
// Controls made one way: each function makes a control with the settings its kind
// has in the window definitions, names it and puts it at the given place. Sizes that
// follow the font (a masked field's height, a combo box's) come from the control
// itself.

#include <QRect>
#include <QString>
#include <QStringList>
#include <string_view>

#include "platform/combobox.h"
#include "platform/controls.h"
#include "platform/maskedit.h"

class QFont;
class QWidget;

namespace platform {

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

// A drop-down list in the field font, its first item chosen.
TcxComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, int left,
                      int top, int width);

// A page of `pages`, added after those already there.
TcxTabSheet* page(TcxPageControl* pages, const QString& name, const QString& caption);

}  // namespace platform
