// The slip program: the application object, the slip window, the loop.
#include "nalog/startup.h"
#include "platform/vcl.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    Application->Initialize();
    nalog::startUp();
    return Application->Run();
}
