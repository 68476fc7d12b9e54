#include "platform/environment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

// A folder Qt takes as runtime folder as it stands: the user's own, mode 0700.
bool isRuntimeFolder(const QString& path) {
    const QFileInfo info(path);
    constexpr QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    return !path.isEmpty() && info.isDir() && info.ownerId() == ::geteuid() &&
           info.permissions() == owner;
}

// Unset, XDG_RUNTIME_DIR is taken from a folder that already is one: the login's,
// the one an earlier Qt program made, or the home folder (0700 on Debian since 12).
// Qt only looks into it. Where none is, Qt makes its own once, as before.
void chooseRuntimeFolder() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
    const passwd* account = ::getpwuid(::geteuid());
    const QString user = account ? QFile::decodeName(account->pw_name) : QString();
    const QString candidates[] = {
        QStringLiteral("/run/user/%1").arg(::geteuid()),
        user.isEmpty() ? QString() : QDir::tempPath() + QStringLiteral("/runtime-") + user,
        QDir::homePath(),
    };
    for (const QString& folder : candidates) {
        if (isRuntimeFolder(folder)) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
            return;
        }
    }
}

// Without an address, libdbus looks for $XDG_RUNTIME_DIR/bus and otherwise launches
// a bus of its own. An address of no known kind makes it give up at once instead.
void keepToExistingBus() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace

void prepareEnvironment() {
    chooseRuntimeFolder();
    keepToExistingBus();
}
#else
void prepareEnvironment() {}
#endif

}  // namespace platform
