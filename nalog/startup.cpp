#include "nalog/startup.h"

#include "resources/resources.h"

#include "nalog/uNalog.h"

namespace nalog {

void startUp() {
    // The slip program's own icon (resources/make-nalog-icon.sh), as its menu entry has it,
    // from stored pixels: nothing to decode before the window is up.
    QApplication::setWindowIcon(resources::slipWindowIcon());
    // The installed menu entry's name (without ".desktop").
    QGuiApplication::setDesktopFileName(QStringLiteral("rs.sud.kalnor.KontrolniBrojNalog"));
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Nalog za uplatu");
    Application->CreateForm(frmNalog);
}

}  // namespace nalog
