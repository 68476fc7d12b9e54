#pragma once
// The program's start-up after the application object is initialised: the task-bar
// setting, the title of the default error box and the four windows, in order.

namespace ui {
// Creates the windows hidden; the first, the main window, is shown by Run().
void startUp();
}  // namespace ui
