#include "platform/events.h"

namespace platform {

namespace {
std::function<void(const QString&)>& errorBox() {
    static std::function<void(const QString&)> box;
    return box;
}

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

void setEscapedErrorBox(std::function<void(const QString& message)> box) {
    errorBox() = std::move(box);
}

void reportEscaped(std::exception_ptr error) noexcept {
    if (!error || !errorBox()) return;
    // The box is the last resort: should showing it fail as well, there is nowhere
    // left to report to, and the program goes on.
    try {
        errorBox()(messageOf(error));
    } catch (...) {
    }
}

void invoke(const TNotifyEvent& handler, QObject* sender) {
    if (handler) guarded([&] { handler(sender); });
}

}  // namespace platform
