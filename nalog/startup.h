#pragma once
// Start-up of the slip program: its title, icon and its one window.

namespace nalog {
void startUp();
}
