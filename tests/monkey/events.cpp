/*
 * Turns monkey events into a user's input through the windows: keys from a fixed table or digits,
 * clipboard texts pasted with Ctrl+V, clicks at fractions of a shown window, tab bar clicks,
 * windows opened through the main window's buttons or menu, and forms closed. Keys and pastes go
 * to the active popup, else the active window, else the main window. Window, page and menu indices
 * wrap by modulo, so a drawn value still applies to whatever state the program is in. After each
 * event pending events are processed and a hidden main window is shown again.
 */
#include "monkey/events.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <tuple>

#include "support/guitest.h"

namespace monkey {
namespace {

// When text is nonzero, press sends that character with mods, not key.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    char text;  // the character typed, or 0
    const char* name;
};

const KeyPress kKeys[] = {
    {Qt::Key_Tab, {}, 0, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, 0, "Shift+Tab"},
    {Qt::Key_Return, {}, 0, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, 0, "keypad Enter"},
    {Qt::Key_Escape, {}, 0, "Esc"},
    {Qt::Key_Backspace, {}, 0, "Backspace"},
    {Qt::Key_Delete, {}, 0, "Delete"},
    {Qt::Key_Left, {}, 0, "Left"},
    {Qt::Key_Right, {}, 0, "Right"},
    {Qt::Key_Up, {}, 0, "Up"},
    {Qt::Key_Down, {}, 0, "Down"},
    {Qt::Key_Home, {}, 0, "Home"},
    {Qt::Key_End, Qt::ShiftModifier, 0, "Shift+End"},
    {Qt::Key_Space, {}, ' ', "Space"},
    {Qt::Key_Minus, {}, '-', "-"},
    {Qt::Key_Tab, Qt::ControlModifier, 0, "Ctrl+Tab"},
    {Qt::Key_PageDown, Qt::ControlModifier, 0, "Ctrl+PageDown"},
    {Qt::Key_Z, Qt::ControlModifier, 0, "Ctrl+Z"},
    {Qt::Key_P, Qt::AltModifier, 0, "Alt+P"},
    {Qt::Key_I, Qt::AltModifier, 0, "Alt+I"},
    {Qt::Key_A, {}, 'a', "a"},
    {Qt::Key_G, {}, 'g', "g"},
    {Qt::Key_O, {}, 'o', "o"},
    {Qt::Key_S, Qt::ShiftModifier, 'S', "S"},
};
constexpr int kKeyCount = int(std::size(kKeys));
// The table holds 24 keys, so index 24 types '0' and index 31 types '7'.
constexpr int kDigitKeys = 10;  // the keys after the table: the digits

// The Paste texts; Event::a indexes this list and describe prints the chosen text.
const char* const kClipboard[] = {
    "160-12345-67", "1234567890125", "97-921234567890", "000000003", "12a", "-", "", "Grad",
    "99999999999999999999",
};

// Hidden windows, menus and lists that are not open take no input.
QList<QWidget*> shownWindows() {
    // Only visible top-level widgets with a native window can be clicked through QTest.
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle()) windows << w;
    // In a fixed order, so that a list of events replays alike.
    std::sort(windows.begin(), windows.end(), [](QWidget* l, QWidget* r) {
        const auto key = [](QWidget* w) {
            return std::make_tuple(QString::fromLatin1(w->metaObject()->className()),
                                   w->objectName(), w->x(), w->y(), w->width(), w->height());
        };
        // Tuples compare in order: class name, object name, then position and size, so equal names
        // fall back to geometry.
        return key(l) < key(r);
    });
    return windows;
}

// A popup comes first, so keys reach an open menu or list rather than the window beneath it.
QWindow* keyWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (QWidget* active = QApplication::activeWindow()) return active->windowHandle();
    return frmGlavni->windowHandle();
}

void press(int index) {
    QWindow* window = keyWindow();
    if (!window) return;
    if (index >= kKeyCount) {
        QTest::keyClick(window, char('0' + (index - kKeyCount)));
        return;
    }
    const KeyPress& k = kKeys[index];
    // Character keys go as text so the field sees the typed character, e.g. 'S' with Shift.
    if (k.text)
        QTest::keyClick(window, k.text, k.mods);
    else
        QTest::keyClick(window, k.key, k.mods);
}

void clickAt(QWidget* window, QPoint at) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// The widget's center, mapped into its window's coordinates, is where the click lands.
void clickOn(QWidget* w) { clickAt(w->window(), w->mapTo(w->window(), w->rect().center())); }

// The index wraps, e.g. 6 selects frmracun.
TForm* form(int index) {
    TForm* forms[] = {frmGlavni, frmProvera, frmracun, frmAbout};
    return forms[index % 4];
}

// Through the main window: its buttons, or an entry of its menu (title, then entry).
void open(int how) {
    const char* buttons[] = {"bProvera", "bKontrloni", "bkraj"};
    const char* items[] = {"Pro1", "Raunanjekontrolnogbroja1", "OProgramu1", "KrajRada1"};
    if (!frmGlavni->isVisible()) return;
    // Ways 0 to 2 click a button; ways 3 and up pick a menu entry, so the drawn range 3..6 covers
    // all four items.
    if (how < 3) {
        if (auto* button = frmGlavni->findChild<TButton*>(QLatin1String(buttons[how]))) clickOn(button);
        return;
    }
    auto* item = frmGlavni->findChild<TMenuItem*>(QLatin1String(items[(how - 3) % 4]));
    // The entry must sit in a QMenu owned by a menu bar; otherwise the event does nothing.
    auto* menu = item ? qobject_cast<QMenu*>(item->parent()) : nullptr;
    auto* bar = menu ? qobject_cast<QMenuBar*>(menu->parentWidget()) : nullptr;
    if (!bar) return;
    // The title is clicked first to open the menu; the entry is clicked only if the menu actually
    // showed.
    clickAt(frmGlavni, bar->mapTo(frmGlavni, bar->actionGeometry(menu->menuAction()).center()));
    if (menu->isVisible() && menu->windowHandle())
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(item->action()).center());
}

void switchPage(int window, int page) {
    TForm* f = form(window);
    if (!f->isVisible()) return;
    auto* pages = f->findChild<TcxPageControl*>();
    if (!pages || pages->count() == 0) return;
    QTabBar* bar = pages->tabBar();
    // The page wraps over the sheets, e.g. page 3 with two sheets gives the second tab.
    clickAt(f, bar->mapTo(f, bar->tabRect(page % pages->count()).center()));
}

const char* kindName(Event::Kind kind) {
    // Ordered as the Kind enum, which indexes this array.
    const char* names[] = {"key", "paste", "click", "page", "open", "close"};
    return names[kind];
}

}  // namespace

Event Event::random(std::mt19937_64& random) {
    // Gives a value in [0, n).
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    // The roll splits kinds as 58% key, 4% paste, 25% click, 5% page, 5% open and 3% close.
    const int roll = below(100);
    Event e;
    if (roll < 58) e = {Key, below(kKeyCount + kDigitKeys)};
    else if (roll < 62) e = {Paste, below(int(std::size(kClipboard)))};
    else if (roll < 87) e = {Click, below(8), below(1000), below(1000)};
    else if (roll < 92) e = {Page, below(4), below(4)};
    else if (roll < 97) e = {Open, below(7)};
    else e = {Close, below(4)};
    return e;
}

QString Event::describe() const {
    QString what;
    switch (kind) {
    // Digits are named by their character, table keys by their name.
    case Key: what = a >= kKeyCount ? QString(QChar('0' + (a - kKeyCount))) : QString::fromLatin1(kKeys[a].name); break;
    case Paste: what = QStringLiteral("\"%1\", Ctrl+V").arg(QLatin1String(kClipboard[a])); break;
    case Click: what = QStringLiteral("window %1 at %2/1000, %3/1000").arg(a).arg(b).arg(c); break;
    case Page: what = QStringLiteral("%1, tab %2").arg(form(a)->objectName()).arg(b); break;
    case Open: what = QStringLiteral("way %1").arg(a); break;
    case Close: what = form(a)->objectName(); break;
    }
    return QStringLiteral("%1 %2").arg(QLatin1String(kindName(kind)), what);
}

void apply(const Event& e) {
    switch (e.kind) {
    case Event::Key: press(e.a); break;
    case Event::Paste:
        // The clipboard is set before Ctrl+V, so the paste uses this event's text.
        QGuiApplication::clipboard()->setText(QLatin1String(kClipboard[e.a]));
        if (QWindow* window = keyWindow()) QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        break;
    case Event::Click: {
        const QList<QWidget*> windows = shownWindows();
        if (windows.isEmpty()) break;
        QWidget* w = windows[e.a % windows.size()];
        // b and c are thousandths of the size, e.g. width 600 and b = 500 give x = 300.
        clickAt(w, QPoint(w->width() * e.b / 1000, w->height() * e.c / 1000));
        break;
    }
    case Event::Page: switchPage(e.a, e.b); break;
    case Event::Open: open(e.a); break;
    case Event::Close:
        // Closing goes through the QWindow as a user's close would, and only for a shown form.
        if (form(e.a)->isVisible()) form(e.a)->windowHandle()->close();
        break;
    }
    // Queued work such as validation boxes runs here, before the caller checks the program.
    QCoreApplication::processEvents();
    // "Kraj rada" ended the program: the clerk starts it again.
    if (frmGlavni && !frmGlavni->isVisible()) frmGlavni->Show();
}

}  // namespace monkey
