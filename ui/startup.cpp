#include "ui/startup.h"

#include "resources/resources.h"
#include "ui/uAbout.h"
#include "ui/uGlavni.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

namespace ui {

void startUp() {
    QApplication::setWindowIcon(resources::windowIcon());
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Kontrolni Broj");
    Application->CreateForm(frmGlavni);
    Application->CreateForm(frmProvera);
    Application->CreateForm(frmracun);
    Application->CreateForm(frmAbout);
}

}  // namespace ui
