#include "platform/vcl.h"
#include "ui/uAbout.h"
#include "ui/uGlavni.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Kontrolni Broj");
    Application->CreateForm(frmGlavni);
    Application->CreateForm(frmProvera);
    Application->CreateForm(frmracun);
    Application->CreateForm(frmAbout);
    return Application->Run();
}
