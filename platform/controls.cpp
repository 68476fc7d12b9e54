/*
 * Qt widgets given the object names, defaults and events the windows expect; clicks of buttons and
 * menu items reach their OnClick handlers through platform::invoke. Labels and memos follow font
 * changes: labels reset their cell margins (and a TcxLabel its size), memos respace their lines.
 * Each time an entry is added to a menu level, the accelerator marks of that whole level are
 * worked out again from the captions stored on its actions, so marks never pile up on the text.
 */
#include "platform/controls.h"

#include <QKeyEvent>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/fonts.h"

TButton::TButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    // Neither default nor auto-default: Enter is not sent to some default button of the dialog; a
    // button reacts to it only through its own keyPressEvent, while it has the focus.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { platform::invoke(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    platform::guarded([&] {
        // Enter or Return without modifiers clicks the focused button, which raises clicked and so
        // OnClick; with a modifier the key goes to QPushButton.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier)
            click();
        else
            QPushButton::keyPressEvent(event);
    });
}

TLabel::TLabel(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    // Plain text, so that markup characters in a caption are shown as they are.
    setTextFormat(Qt::PlainText);
    setContentsMargins(platform::cellMargins(font()));
}

void TLabel::changeEvent(QEvent* event) {
    platform::guarded([&] {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) setContentsMargins(platform::cellMargins(font()));
    });
}

TcxLabel::TcxLabel(QWidget* parent, const QString& name, const QString& caption)
    : TLabel(parent, name, caption) {
    adjustSize();
}

void TcxLabel::setCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

void TcxLabel::changeEvent(QEvent* event) {
    platform::guarded([&] {
        TLabel::changeEvent(event);
        // TLabel resets the margins first, so adjustSize measures with the new font's margins.
        if (event->type() == QEvent::FontChange) adjustSize();
    });
}

TMemo::TMemo(QWidget* parent, const QString& name) : QTextEdit(parent) {
    setObjectName(name);
    setAcceptRichText(false);
    // No scroll bars, lines wrap at the widget's width, and Tab moves the focus instead of typing
    // a tab.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

void TMemo::setLines(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
    // Spaced after the text is set, since setPlainText replaces the paragraphs that held the line
    // height.
    spaceLines();
}

void TMemo::changeEvent(QEvent* event) {
    platform::guarded([&] {
        QTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange) spaceLines();
    });
}

// Every paragraph gets the cell height as its line height; paragraphs the user
// starts later take it over from the one they are split from. Not an edit: the
// user's undo does not see it.
void TMemo::spaceLines() {
    QTextBlockFormat format;
    format.setLineHeight(platform::cellHeight(font()), QTextBlockFormat::FixedHeight);
    // The undo setting is put back as it was, whatever it was.
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
    document()->setUndoRedoEnabled(undo);
}

QStringList TMemo::lines() const {
    const QString text = toPlainText();
    // An empty memo gives no lines rather than one empty line; a text ending in a line break gives
    // an empty last line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

TcxTextEdit::TcxTextEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
}

TcxTabSheet::TcxTabSheet(const QString& name, const QString& caption) : caption_(caption) {
    setObjectName(name);
    // The page is announced by its tab's caption when the focus enters it.
    setAccessibleName(caption);
}

TcxPageControl::TcxPageControl(QWidget* parent, const QString& name) : QTabWidget(parent) {
    setObjectName(name);
}

void TcxPageControl::addSheet(TcxTabSheet* sheet) { addTab(sheet, sheet->caption()); }
void TcxPageControl::setActivePage(TcxTabSheet* sheet) { setCurrentWidget(sheet); }
TcxTabSheet* TcxPageControl::activePage() const {
    // Assumes every page is a TcxTabSheet; with no pages this gives null.
    return static_cast<TcxTabSheet*>(currentWidget());
}

TMenuItem::TMenuItem(QObject* parent, const QString& name, const QString& caption)
    : QObject(parent), action_(new QAction(caption, this)), caption_(caption) {
    setObjectName(name);
    action_->setObjectName(name);
    // The unmarked caption is kept beside the action, so the accelerator marks are always worked
    // out from it and never from the already marked text.
    action_->setProperty("caption", caption);
    connect(action_, &QAction::triggered, this, [this] { platform::invoke(OnClick, this); });
}

namespace {
// Puts the automatic accelerators on the entries of one menu level.
void markAccelerators(const QList<QAction*>& actions) {
    QStringList captions;
    for (QAction* a : actions) captions << a->property("caption").toString();
    const QStringList marked = platform::withAcceleratorMarks(captions);
    for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setText(marked[i]);
}
}  // namespace

TMainMenu::TMainMenu(QWidget* parent, const QString& name) : QMenuBar(parent) {
    setObjectName(name);
    setNativeMenuBar(false);
}

QMenu* TMainMenu::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = QMenuBar::addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setProperty("caption", caption);
    // The bar's own level: the menu titles.
    markAccelerators(actions());
    return menu;
}

TMenuItem* TMainMenu::addItem(QMenu* menu, const QString& name, const QString& caption) {
    auto* item = new TMenuItem(menu, name, caption);
    menu->addAction(item->action());
    markAccelerators(menu->actions());
    return item;
}

namespace platform {

QStringList withAcceleratorMarks(const QStringList& captions) {
    // The mark a caption already carries: the character after the first single "&", lowered; "&&"
    // is skipped, and an "&" at the very end gives none.
    const auto markOf = [](const QString& caption) -> QChar {
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != QLatin1Char('&')) continue;
            if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
            ++i;  // "&&" is a literal ampersand
        }
        return {};
    };
    // Every mark given in any caption is reserved first, so an automatic mark never takes a letter
    // a later caption already claims.
    QSet<QChar> taken;
    for (const QString& c : captions)
        if (const QChar m = markOf(c); !m.isNull()) taken.insert(m);
    QStringList result;
    for (const QString& caption : captions) {
        QString text = caption;
        // A caption with its own mark, and the separator "-", stay as they are.
        if (markOf(caption).isNull() && caption != QLatin1String("-")) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const QChar c = caption[i];
                // The first letter or digit not yet taken gets the mark: "Fajl" then "Format"
                // become "&Fajl" and "F&ormat"; a caption with no free letter stays unmarked.
                if (c == QLatin1Char('&') || !c.isLetterOrNumber() || taken.contains(c.toLower()))
                    continue;
                taken.insert(c.toLower());
                text.insert(i, QLatin1Char('&'));
                break;
            }
        }
        result << text;
    }
    return result;
}

}  // namespace platform
