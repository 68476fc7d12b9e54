#include "nalog/startup.h"

#include "nalog/uNalog.h"
#include "resources/resources.h"

namespace nalog {

void startUp() {
    QApplication::setWindowIcon(resources::windowIcon());
    // The installed menu entry's name (without ".desktop").
    QGuiApplication::setDesktopFileName(QStringLiteral("rs.sud.kalnor.KontrolniBrojNalog"));
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Nalog za uplatu");
    Application->CreateForm(frmNalog);
}

}  // namespace nalog
