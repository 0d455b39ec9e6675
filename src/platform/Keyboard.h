// The keyboard's state. There is no keyboard: the host holds keys down and lets them go, and the
// controls read the state as they read it on Windows.
#pragma once

#include "platform/Types.h"

// Negative (the high bit set) while the key is down, else 0.
TQ6_PLATFORM_API SHORT GetKeyState(int virtualKey);

// Holds the key down or lets it go; keys outside 0 to 255 are ignored.
TQ6_PLATFORM_API void SetKeyDown(int virtualKey, bool down);
