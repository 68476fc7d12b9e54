/*
 * Makes each kind of control the window definitions use, one function per kind, and places it.
 * Where a size comes from the control's own size hint (a plain label's width, a masked field's or
 * combo box's height), the geometry is set only after the settings that decide that hint (text,
 * font, items, mask), so the hint is measured on the finished control.
 */
#include "platform/builders.h"

#include <algorithm>

#include "platform/accessible.h"
#include "platform/fonts.h"
#include "platform/u16text.h"

namespace platform {

TcxLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
    auto* l = new TcxLabel(parent, name, caption);
    l->move(left, top);
    return l;
}

TcxLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                const QFont& font) {
    // The caption comes after the font, so that it is laid out once, in its own font.
    auto* l = new TcxLabel(parent, name);
    l->setFont(font);
    l->setCaption(caption);
    l->move(left, top);
    return l;
}

TLabel* plainLabel(QWidget* parent, const QString& name, const QString& caption, QRect place) {
    auto* l = new TLabel(parent, name, caption);
    // The designed width is a minimum: a designed 60 with a hint of 64 gives 64, and a hint of 50
    // keeps 60; the height stays as designed.
    l->setGeometry(place.left(), place.top(), std::max(place.width(), l->sizeHint().width()),
                   place.height());
    return l;
}

TButton* button(QWidget* parent, const QString& name, const QString& caption, QRect place) {
    auto* b = new TButton(parent, name, caption);
    b->setGeometry(place);
    return b;
}

TcxMaskEdit* maskedField(QWidget* parent, const QString& name,
                         const MaskedFieldSettings& settings) {
    auto* field = new TcxMaskEdit(parent, name);
    field->setMaskKind(emkRegExpr);
    field->setEditMask(qs(settings.mask));
    field->setBeepOnError(settings.beepOnError);
    // An empty hint or initial text is not applied, so the field keeps its own defaults.
    if (!settings.hint.isEmpty()) field->setHint(settings.hint);
    // Only the horizontal alignment comes from the settings; vertical centring is always added.
    field->setAlignment(settings.alignment | Qt::AlignVCenter);
    if (!settings.text.isEmpty()) field->setText(settings.text);
    field->setGeometry(settings.left, settings.top, settings.width, field->sizeHint().height());
    // Naming by the label comes last, once the field is fully set up.
    if (settings.label) labelFor(settings.label, field);
    return field;
}

TcxComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, int left,
                      int top, int width) {
    auto* combo = new TcxComboBox(parent, name);
    combo->setFont(fieldFont());
    combo->setItems(items);
    // Goes through choose: on an empty item list, index 0 is out of range, becomes -1 and leaves
    // the text empty.
    combo->setItemIndex(0);
    combo->setGeometry(left, top, width, combo->sizeHint().height());
    return combo;
}

TcxTabSheet* page(TcxPageControl* pages, const QString& name, const QString& caption) {
    auto* sheet = new TcxTabSheet(name, caption);
    pages->addSheet(sheet);
    return sheet;
}

}  // namespace platform
