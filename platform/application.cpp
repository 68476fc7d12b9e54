#include "platform/application.h"

#include <QTimer>
#include <exception>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/maskedit.h"

TApplication* Application = nullptr;

namespace platform {

namespace {
QString messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
}  // namespace

void reportEscaped(std::exception_ptr error) noexcept {
    if (!error || !Application) return;
    // The box is the last resort: should showing it fail as well, there is nowhere
    // left to report to, and the program goes on.
    try {
        Application->ShowException(messageOf(error));
    } catch (...) {
    }
}

void invoke(const TNotifyEvent& handler, QObject* sender) {
    if (handler) guarded([&] { handler(sender); });
}

void invoke(const std::function<void()>& action) {
    if (action) guarded(action);
}

}  // namespace platform

namespace {
// The surroundings are set before QApplication starts looking at them.
int& withEnvironmentPrepared(int& argc) {
    platform::prepareEnvironment();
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
    // Only closing the main window ends the program; hiding the last visible window
    // (a secondary one, while the main window is minimised) must not.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    DestroyForms();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize(const QStringList& fontFolders) {
    fontMissing_ = platform::ensureTahoma(fontFolders) == platform::TahomaSource::Missing;
}

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

void TApplication::addForm(TForm* form, std::function<void()> clearReference) {
    forms_.push_back(form);
    clearReferences_.push_back(std::move(clearReference));
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        TForm* form = forms_.back();
        std::function<void()> clear = std::move(clearReferences_.back());
        forms_.pop_back();
        clearReferences_.pop_back();
        delete form;
        if (clear) clear();
    }
}

int TApplication::Run() {
    terminated_ = false;
    if (TForm* main = MainForm()) main->Show();
    if (terminated_) return 0;
    if (fontMissing_) {
        // Over the main window, once it is on the screen.
        QTimer::singleShot(0, this, [this] {
            platform::guarded([&] {
                platform::showBox({platform::BoxKind::Warning, Title, platform::missingTahomaText()});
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
        if (TcxMaskEdit::applicationFilter(receiver, event)) return true;
        return QApplication::notify(receiver, event);
    } catch (...) {
        platform::reportEscaped(std::current_exception());
    }
    return false;
}
