// The floor a start-up is measured against: the least a Qt Widgets program of the
// main window's kind does before its window is on the screen. One fixed 465 x 230
// client area under a menu bar with "Program" and "Info", one label, the font Wine's
// Tahoma registered from its file. Everything at Qt's defaults.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QFont font(families.isEmpty() ? QStringLiteral("Tahoma") : families.first());
    font.setPixelSize(11);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor window"));
    auto* bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("Program"));
    bar->addMenu(QStringLiteral("Info"));
    const int top = bar->sizeHint().height();
    bar->setGeometry(0, 0, 465, top);
    auto* label = new QLabel(QStringLiteral("Republika Srbija"), &window);
    label->move(207, top + 31);
    window.setFixedSize(465, top + 230);
    window.show();
    return app.exec();
}
