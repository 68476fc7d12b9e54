#include "ui/startup.h"

#include "resources/resources.h"
#include "ui/uAbout.h"
#include "ui/uGlavni.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

namespace ui {

void startUp() {
    QApplication::setWindowIcon(resources::windowIcon());
    // The installed menu entry's name (without ".desktop"), so that a desktop can
    // match the running windows to it (Wayland has no window class for that).
    QGuiApplication::setDesktopFileName(QStringLiteral("rs.sud.kalnor.KontrolniBroj"));
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Kontrolni Broj");
    Application->CreateForm(frmGlavni);
    Application->CreateForm(frmProvera);
    Application->CreateForm(frmracun);
    Application->CreateForm(frmAbout);
}

}  // namespace ui
