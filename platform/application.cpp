#include "platform/application.h"

#include <QTimer>
#include <exception>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/fonts.h"
#include "platform/fontsetup.h"

TApplication* Application = nullptr;

namespace {
// The surroundings are set before QApplication starts looking at them.
int& withEnvironmentPrepared(int& argc) {
    platform::prepareEnvironment();
    platform::beginLoadingFontConfiguration();
    // The main menu is always drawn in the window (TMainMenu), never handed to a
    // desktop's global menu: without this, every menu bar made would first ask the
    // session bus whether such a menu service runs.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return argc;
}
}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(withEnvironmentPrepared(argc), argv) {
    Application = this;
    platform::setEscapedErrorBox([this](const QString& message) { ShowException(message); });
    // Only closing the main window ends the program; hiding the last visible window
    // (a secondary one, while the main window is minimised) must not.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    platform::finishLoadingFontConfiguration();
    DestroyForms();
    if (Application == this) {
        Application = nullptr;
        platform::setEscapedErrorBox({});
    }
}

void TApplication::Initialize(const QStringList& fontFolders) {
    platform::finishLoadingFontConfiguration();
    fontMissing_ = platform::ensureTahoma(fontFolders) == platform::TahomaSource::Missing;
}

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

void TApplication::addForm(TForm* form, std::function<void()> show, std::function<void()> destroy,
                           std::function<void()> clearReference) {
    forms_.push_back(form);
    handles_.push_back({std::move(show), std::move(destroy), std::move(clearReference)});
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        FormHandle handle = std::move(handles_.back());
        forms_.pop_back();
        handles_.pop_back();
        handle.destroy();
        if (handle.clearReference) handle.clearReference();
    }
}

void TApplication::addEventRule(EventRule rule) { eventRules_.push_back(std::move(rule)); }

int TApplication::Run() {
    terminated_ = false;
    if (!handles_.empty()) handles_.front().show();
    if (terminated_) return 0;
    if (fontMissing_) {
        // Over the main window, once it is on the screen.
        QTimer::singleShot(0, this, [this] {
            platform::guarded([&] {
                platform::showBox(
                    {platform::BoxKind::Warning, Title, platform::missingTahomaText()});
            });
        });
    }
    return exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    quit();
}

void TApplication::ShowException(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    platform::showBox({platform::BoxKind::DefaultError, Title, text});
}

// The program's own code catches at its own boundaries (platform::guarded); this is
// the last line, for code that slipped through.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        for (const EventRule& rule : eventRules_)
            if (rule(receiver, event)) return true;
        return QApplication::notify(receiver, event);
    } catch (...) {
        platform::reportEscaped(std::current_exception());
    }
    return false;
}
