#include "platform/fieldexit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QWheelEvent>
#include <QWidget>

#include "platform/application.h"

namespace platform {

namespace {

// The widget a mouse press at `pos` (in `w`) gives the focus to, as QApplication
// decides it for a spontaneous press; null when the focus does not move.
QWidget* pressFocusTarget(QWidget* w, QPoint pos, Qt::FocusPolicy policy) {
    for (QWidget* f = w; f;) {
        QWidget* proxy = f;
        while (proxy->focusProxy()) proxy = proxy->focusProxy();
        if (f->isEnabled() && f->rect().contains(pos) && (f->focusPolicy() & policy) == policy &&
            (proxy == f || (proxy->focusPolicy() & policy) == policy))
            return proxy;
        if (f->isWindow() || proxy->hasFocus()) break;
        pos += f->pos();
        f = f->parentWidget();
    }
    return nullptr;
}

// A press on a tab other than the current one switches the page, which takes the
// focus away from a field on the old page.
bool pressSwitchesPage(QWidget* w, QPoint pos) {
    for (QWidget* f = w; f && !f->isWindow(); f = f->parentWidget()) {
        if (auto* bar = qobject_cast<QTabBar*>(f)) {
            const int index = bar->tabAt(pos);
            return index >= 0 && index != bar->currentIndex();
        }
        pos += f->pos();
    }
    return false;
}

struct FailingField {
    QWidget* widget;
    ValidatedOnExit* field;
    explicit operator bool() const { return field != nullptr; }
};

// The focused field whose validation would fail, when `receiver` is another widget
// of its window.
FailingField failingFieldFor(QObject* receiver) {
    if (!receiver->isWidgetType()) return {};
    QWidget* focused = QApplication::focusWidget();
    auto* field = dynamic_cast<ValidatedOnExit*>(focused);
    if (!field || !field->wouldFailValidation()) return {};
    auto* w = static_cast<QWidget*>(receiver);
    if (w == focused || focused->isAncestorOf(w) || w->window() != focused->window()) return {};
    return {focused, field};
}

QPointer<QWidget> swallowedPressWindow;  // the release of this press is swallowed too

bool pressRule(QObject* receiver, QEvent* event) {
    swallowedPressWindow = nullptr;
    const FailingField failing = failingFieldFor(receiver);
    if (!failing) return false;
    auto* w = static_cast<QWidget*>(receiver);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    QWidget* target = pressFocusTarget(w, pos, Qt::ClickFocus);
    if ((target && target != failing.widget) || pressSwitchesPage(w, pos)) {
        // The press would move the focus: it is lost, with its release, and the
        // error is shown once the press has been dealt with.
        swallowedPressWindow = w->window();
        failing.field->rejectExit();
        return true;
    }
    return false;
}

bool afterSwallowedPress(QObject* receiver, QEvent* event) {
    if (!swallowedPressWindow || !receiver->isWidgetType() ||
        static_cast<QWidget*>(receiver)->window() != swallowedPressWindow)
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            swallowedPressWindow = nullptr;
        return true;
    }
    return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
}

// The application object the rule has been added to.
QPointer<TApplication> ruleAddedTo;

}  // namespace

ValidatedOnExit::ValidatedOnExit() {
    if (Application && ruleAddedTo != Application) {
        Application->addEventRule(&lostClickRule);
        ruleAddedTo = Application;
    }
}

bool lostClickRule(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return pressRule(receiver, event);
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return afterSwallowedPress(receiver, event);
    case QEvent::Wheel: {
        // A wheel over a control that takes the focus by the wheel does nothing.
        const FailingField failing = failingFieldFor(receiver);
        if (!failing) return false;
        QWidget* target = pressFocusTarget(static_cast<QWidget*>(receiver),
                                           static_cast<QWheelEvent*>(event)->position().toPoint(),
                                           Qt::WheelFocus);
        return target && target != failing.widget;
    }
    case QEvent::Shortcut: {
        // A mnemonic of a button or a label's buddy moves the focus there.
        const FailingField failing = failingFieldFor(receiver);
        if (!failing) return false;
        failing.field->rejectExit();
        return true;
    }
    default:
        return false;
    }
}

}  // namespace platform
