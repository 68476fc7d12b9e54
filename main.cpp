// Start-up: the application object, its title, the four windows in order, the loop.
#include "platform/vcl.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    Application->Initialize();
    ui::startUp();
    return Application->Run();
}
