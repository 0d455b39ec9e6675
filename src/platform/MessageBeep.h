// The beep. There is no loudspeaker: every beep goes to an observer, which the host sets; without one
// a line goes to the standard error stream.
#pragma once

#include "platform/Types.h"

// Receives the beep's MB_ sound type (0xFFFFFFFF for the simple beep).
using BeepObserver = void (*)(UINT type);

// Sets the observer and returns the previous one; null restores the default.
TQ6_PLATFORM_API BeepObserver SetBeepObserver(BeepObserver observer);

TQ6_PLATFORM_API BOOL MessageBeep(UINT type);
