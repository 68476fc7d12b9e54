// Monkey test: the whole program under a long, seeded run of random keys, pastes,
// clicks on every window, page switches and windows opened and closed through the
// main window and its menu. After every event: no error escaped the program's code,
// every masked field holds the beginning of a complete text of its mask, every combo
// box's item index agrees with its text, and the main window still exists.
//
// KB_MONKEY_SEED and KB_MONKEY_EVENTS choose the run. On a failure the seed and the
// shortest list of events found that still fails are printed.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "monkey/events.h"
#include "support/guitest.h"
#include "support/maskregex.h"

namespace {

// Only the program's own errors may reach the default error box: the validation
// error and the conversion error.
bool isProgramError(const QString& text) {
    return text == QLatin1String("The edit value is invalid.") ||
           (text.startsWith(QLatin1String("''")) &&
            text.endsWith(QLatin1String("'' is not a valid integer value.")));
}

// The combo box's rule: -1 for the empty text or a text no item begins with (ignoring
// case); otherwise an item that begins with the text, and the equal one where there is.
bool indexAgrees(const TcxComboBox* box) {
    const QString text = box->text();
    const QStringList items = box->items();
    const int index = box->itemIndex();
    const auto begins = [&](const QString& item) { return item.startsWith(text, Qt::CaseInsensitive); };
    const bool anyBegins = std::any_of(items.begin(), items.end(), begins);
    if (index < 0) return text.isEmpty() || !anyBegins;
    if (index >= items.size() || text.isEmpty() || !begins(items[index])) return false;
    const bool anyEqual = std::any_of(items.begin(), items.end(), [&](const QString& item) {
        return item.compare(text, Qt::CaseInsensitive) == 0;
    });
    return !anyEqual || items[index].compare(text, Qt::CaseInsensitive) == 0;
}

// The checks made after every event; the first one broken, or empty.
class Invariants {
public:
    QString escapedError;  // set by the box seam

    QString broken() {
        if (!escapedError.isEmpty()) return QStringLiteral("error escaped: ") + escapedError;
        if (!Application->MainForm() || !frmGlavni) return QStringLiteral("the main window is gone");
        for (TForm* form : Application->Forms()) {
            for (TcxMaskEdit* field : form->findChildren<TcxMaskEdit*>())
                if (!isPrefix(field))
                    return QStringLiteral("%1 holds \"%2\"").arg(field->objectName(), field->text());
            for (TcxComboBox* box : form->findChildren<TcxComboBox*>())
                if (!indexAgrees(box))
                    return QStringLiteral("%1: index %2 for \"%3\"")
                        .arg(box->objectName())
                        .arg(box->itemIndex())
                        .arg(box->text());
        }
        return {};
    }

private:
    // The regular expressions are slow on the long masks: each text is checked once.
    bool isPrefix(const TcxMaskEdit* field) {
        const QString key = field->editMask() + QLatin1Char('\n') + field->text();
        if (admitted_.count(key)) return true;
        auto& regex = regexes_[field->editMask()];
        if (!regex) regex = std::make_unique<maskregex::MaskRegex>(field->editMask().toStdU16String());
        if (!regex->isPrefix(field->text().toStdU16String())) return false;
        admitted_.insert(key);
        return true;
    }
    std::map<QString, std::unique_ptr<maskregex::MaskRegex>> regexes_;
    std::set<QString> admitted_;
};

// Runs `events` on a freshly started program; the index of the first event after
// which a check fails (with its message), or -1.
int run(const std::vector<monkey::Event>& events, QString* message, bool timed = false) {
    Invariants checks;
    platform::BoxRecorder boxes;
    boxes.onBox = [&](const platform::BoxRequest& box) {
        if (box.kind == platform::BoxKind::DefaultError && !isProgramError(box.text) &&
            checks.escapedError.isEmpty())
            checks.escapedError = box.text;
    };
    QGuiApplication::clipboard()->clear();
    guitest::startProgram();
    if (!guitest::showMainForm()) {
        *message = QStringLiteral("the main window did not show");
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    for (std::size_t i = 0; i < events.size(); ++i) {
        monkey::apply(events[i]);
        boxes.boxes.clear();
        const QString broken = checks.broken();
        if (!broken.isEmpty()) {
            *message = broken;
            return int(i);
        }
    }
    if (timed && !events.empty())
        qInfo("%zu events in %.1f s: %.0f events per second", events.size(),
              clock.elapsed() / 1000.0, events.size() * 1000.0 / std::max<qint64>(1, clock.elapsed()));
    return -1;
}

// The shortest list found that still fails: the events up to the failure, then
// chunks left out while it still fails, within a budget of replays.
std::vector<monkey::Event> shrink(std::vector<monkey::Event> events) {
    QString message;
    int replays = 0;
    for (std::size_t chunk = events.size() / 2; chunk >= 1 && replays < 400; chunk /= 2) {
        for (std::size_t from = 0; from < events.size() && replays < 400;) {
            std::vector<monkey::Event> fewer(events.begin(), events.begin() + from);
            fewer.insert(fewer.end(), events.begin() + std::min(events.size(), from + chunk), events.end());
            ++replays;
            const int failed = run(fewer, &message);
            if (failed >= 0)
                events.assign(fewer.begin(), fewer.begin() + failed + 1);
            else
                from += chunk;
        }
    }
    return events;
}

// The offscreen platform says on every popup that it grabs neither keyboard nor mouse
// and on every window raised that it cannot raise it; QtTest counts such warnings.
QtMessageHandler testHandler = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    testHandler(type, context, text);
}

}  // namespace

class Monkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testHandler = qInstallMessageHandler(quietPlatform); }
    void cleanupTestCase() { qInstallMessageHandler(testHandler); }

    void randomSession() {
        const quint64 seed = qEnvironmentVariableIsSet("KB_MONKEY_SEED")
                                 ? qEnvironmentVariable("KB_MONKEY_SEED").toULongLong()
                                 : 20261212;
        const int count = qEnvironmentVariableIsSet("KB_MONKEY_EVENTS")
                              ? qEnvironmentVariableIntValue("KB_MONKEY_EVENTS")
                              : 100000;
        std::mt19937_64 random(seed);
        std::vector<monkey::Event> events;
        events.reserve(count);
        for (int i = 0; i < count; ++i) events.push_back(monkey::Event::random(random));

        QString message;
        const int failed = run(events, &message, true);
        if (failed < 0) return;
        events.resize(failed + 1);
        const std::vector<monkey::Event> shortest = shrink(events);
        run(shortest, &message);
        QString list;
        for (const monkey::Event& e : shortest) list += QStringLiteral("\n  ") + e.describe();
        QFAIL(qPrintable(QStringLiteral("seed %1: %2 after event %3; shortest failing list (%4 events):%5")
                             .arg(seed)
                             .arg(message)
                             .arg(failed)
                             .arg(shortest.size())
                             .arg(list)));
    }
};

KB_GUI_TEST_MAIN(Monkey)
#include "tst_monkey.moc"
