#include "nalog/startup.h"

#include <QIcon>

#include "nalog/uNalog.h"

namespace nalog {

void startUp() {
    // The slip program's own icon (resources/make-nalog-icon.sh), as its menu entry has it.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/nalog/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // The installed menu entry's name (without ".desktop").
    QGuiApplication::setDesktopFileName(QStringLiteral("rs.sud.kalnor.KontrolniBrojNalog"));
    Application->MainFormOnTaskBar = true;
    Application->Title = QStringLiteral("Nalog za uplatu");
    Application->CreateForm(frmNalog);
}

}  // namespace nalog
