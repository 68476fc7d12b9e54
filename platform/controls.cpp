#include "platform/controls.h"

#include "platform/fonts.h"

TButton::TButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { platform::invoke(OnClick, this); });
}

TLabel::TLabel(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

TcxLabel::TcxLabel(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void TcxLabel::setCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

void TcxLabel::setFont(const QFont& font) {
    QLabel::setFont(font);
    adjustSize();
}

TMemo::TMemo(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
    setObjectName(name);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }
QStringList TMemo::lines() const { return toPlainText().split(QLatin1Char('\n')); }

TcxTextEdit::TcxTextEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
}

TcxTabSheet::TcxTabSheet(const QString& name, const QString& caption) : caption_(caption) {
    setObjectName(name);
}

TcxPageControl::TcxPageControl(QWidget* parent, const QString& name) : QTabWidget(parent) {
    setObjectName(name);
}

void TcxPageControl::addSheet(TcxTabSheet* sheet) { addTab(sheet, sheet->caption()); }
void TcxPageControl::setActivePage(TcxTabSheet* sheet) { setCurrentWidget(sheet); }
TcxTabSheet* TcxPageControl::activePage() const {
    return static_cast<TcxTabSheet*>(currentWidget());
}

TMenuItem::TMenuItem(QObject* parent, const QString& name, const QString& caption)
    : QObject(parent), action_(new QAction(caption, this)) {
    setObjectName(name);
    action_->setObjectName(name);
    connect(action_, &QAction::triggered, this, [this] { platform::invoke(OnClick, this); });
}

TMainMenu::TMainMenu(QWidget* parent, const QString& name) : QMenuBar(parent) {
    setObjectName(name);
}

QMenu* TMainMenu::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = QMenuBar::addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

TMenuItem* TMainMenu::addItem(QMenu* menu, const QString& name, const QString& caption) {
    auto* item = new TMenuItem(menu, name, caption);
    menu->addAction(item->action());
    return item;
}
