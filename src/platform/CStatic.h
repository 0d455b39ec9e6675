// CStatic: a static control, a text (a label, a frequency) or a frame; its text is the window text.
#pragma once

#include "platform/CWnd.h"

// Static styles.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_BLACKFRAME = 0x0007;

class TQ6_PLATFORM_API CStatic : public CWnd {
public:
    CStatic() = default;
};
