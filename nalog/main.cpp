// The slip program: the application object, then the slip window and its loop, or,
// started with a command line, the slips of a table written as a PDF (nalog/komanda.h).
#include <QCoreApplication>
#include <exception>

#include "cli/konzola.h"
#include "nalog/komanda.h"
#include "nalog/startup.h"
#include "platform/vcl.h"

int main(int argc, char* argv[]) {
    const bool kaoKomanda = nalog::jeKomanda(argc, argv);
#ifndef Q_OS_WIN
    // No window is shown: no display is needed either (a script on a server).
    if (kaoKomanda && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TApplication app(argc, argv);
    Application->Initialize();
    if (kaoKomanda) {
        try {
            return nalog::komanda(QCoreApplication::arguments().mid(1));
        } catch (const std::exception& e) {
            cli::konzola::greska(e.what());
            return 2;
        }
    }
    nalog::startUp();
    return Application->Run();
}
