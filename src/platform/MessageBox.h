// Message boxes. There is no screen: every box goes to an observer, which the host sets; without
// one the box is written to the standard error stream and answered IDOK.
#pragma once

#include "platform/Types.h"

// Receives the text and caption in code page 932 and the MB_ style; returns the button pressed.
using MessageBoxObserver = int (*)(const char* text, const char* caption, UINT type);

// Sets the observer and returns the previous one; null restores the default.
TQ6_PLATFORM_API MessageBoxObserver SetMessageBoxObserver(MessageBoxObserver observer);

TQ6_PLATFORM_API int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
TQ6_PLATFORM_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK);
