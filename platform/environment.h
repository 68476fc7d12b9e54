#pragma once
// What the program asks of its surroundings before Qt starts. On a Unix desktop Qt
// looks for a runtime folder (creating one under the temporary folder, with a
// warning, when XDG_RUNTIME_DIR is unset) and its D-Bus library, without a session
// bus, starts one with dbus-launch, which writes under ~/.dbus. The program keeps
// nothing and needs no daemon, so neither may happen; where a session bus exists it
// is used as before (accessibility goes through it).

namespace platform {
// Called before the application object is created. Does nothing on Windows.
void prepareEnvironment();
}  // namespace platform
