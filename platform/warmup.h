#pragma once

namespace platform {

// The first picture a window reads (the menu bar's own icon, before any of the
// program's) makes Qt load every image format plug-in and ask each whether it reads
// PNG. None of that needs a font or the display, so the application object has it
// done on a thread of its own while it registers the fonts, and waits for that thread
// before it makes a window.
void beginWarmingUp();
void finishWarmingUp();

}  // namespace platform
