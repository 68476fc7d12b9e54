#include "platform/application.h"

#include <exception>

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/maskedit.h"

TApplication* Application = nullptr;

namespace platform {

void invoke(const TNotifyEvent& handler, QObject* sender) {
    if (!handler) return;
    invoke([&] { handler(sender); });
}

void invoke(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        if (Application) Application->ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        if (Application) Application->ShowException(QStringLiteral("Unknown error"));
    }
}

}  // namespace platform

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
    forms_.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() { platform::ensureTahoma(); }

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

void TApplication::addForm(TForm* form) { forms_.push_back(form); }

int TApplication::Run() {
    if (TForm* main = MainForm()) main->Show();
    return exec();
}

void TApplication::Terminate() { quit(); }

void TApplication::ShowException(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    platform::showBox({platform::BoxKind::DefaultError, Title, text});
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (TcxMaskEdit::applicationFilter(receiver, event)) return true;
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}
