// Start-up: the application object, its title, the four windows in order, the loop.
#include "platform/vcl.h"
#include "ui/uAbout.h"
#include "ui/uGlavni.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

#if __has_include("resources/resources.h")
#include "resources/resources.h"
#define KB_HAVE_RESOURCES 1
#endif

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    Application->Initialize();
#ifdef KB_HAVE_RESOURCES
    QApplication::setWindowIcon(resources::applicationIcon());
#endif
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Kontrolni Broj");
    Application->CreateForm(frmGlavni);
    Application->CreateForm(frmProvera);
    Application->CreateForm(frmracun);
    Application->CreateForm(frmAbout);
    return Application->Run();
}
