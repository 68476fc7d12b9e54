#pragma once

namespace platform {

// Where fontconfig finds the system's fonts (Linux), reading its configuration is the
// largest single cost of a start: some thirty XML files parsed before the first font
// can be matched. It needs nothing from Qt, so the application object begins it on a
// thread of its own before it connects to the display, and waits for it before the
// first font is looked up. Elsewhere both do nothing.
void beginLoadingFontConfiguration();
void finishLoadingFontConfiguration();

}  // namespace platform
