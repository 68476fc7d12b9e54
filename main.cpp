// Start-up: the application object, its title, the four windows in order, the loop.
#include "platform/vcl.h"
#include "ui/uAbout.h"
#include "ui/uGlavni.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

#include "resources/resources.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    Application->Initialize();
    QApplication::setWindowIcon(resources::applicationIcon());
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Kontrolni Broj");
    Application->CreateForm(frmGlavni);
    Application->CreateForm(frmProvera);
    Application->CreateForm(frmracun);
    Application->CreateForm(frmAbout);
    return Application->Run();
}
