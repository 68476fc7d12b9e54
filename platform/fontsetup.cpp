#include "platform/fontsetup.h"

#ifdef KB_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <locale.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#endif

namespace platform {

#ifdef KB_HAVE_FONTCONFIG
namespace {

// Joined at the latest when the program ends, however it ends.
struct Loader {
    std::thread thread;
    ~Loader() {
        if (thread.joinable()) thread.join();
    }
} loader;

// While the loader reads HOME, XDG_CONFIG_HOME and fontconfig's own variables, Qt takes
// DESKTOP_STARTUP_ID (a launcher's start-up notice) out of the environment. glibc's
// unsetenv moves every later entry down one place under a reader's feet; a last entry
// moves nothing, and a variable set anew is put last.
void putStartupIdLast() {
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    if (!id) return;
    const std::string value(id);
    ::unsetenv("DESKTOP_STARTUP_ID");
    ::setenv("DESKTOP_STARTUP_ID", value.c_str(), 1);
}

void load() {
    // Meanwhile Qt sets the process's locale, which is not safe beside a reader of it:
    // this thread reads the configuration in a locale of its own.
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t before = c ? ::uselocale(c) : locale_t{};
    FcInit();
    if (c) {
        ::uselocale(before);
        ::freelocale(c);
    }
}

}  // namespace

void beginLoadingFontConfiguration() {
    if (loader.thread.joinable()) return;
    putStartupIdLast();
    try {
        loader.thread = std::thread(load);
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

void finishLoadingFontConfiguration() {
    if (loader.thread.joinable()) loader.thread.join();
}
#else
void beginLoadingFontConfiguration() {}
void finishLoadingFontConfiguration() {}
#endif

}  // namespace platform
