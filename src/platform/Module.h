// Modules: the running program and the libraries it loads, each known by a module handle.
#pragma once

#include "platform/Types.h"

// The module whose code or data holds the address; registered on first use. Null when the address
// lies in no loaded file.
TQ6_PLATFORM_API HINSTANCE AfxModuleFromAddress(const void* address);

// Copies the module's file name into the buffer, cut to size - 1 characters; returns the number of
// characters copied, 0 when the module is unknown or the buffer is empty.
TQ6_PLATFORM_API DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size);

// Loads a library; null when the file is missing or is not a library. Each load is freed once.
TQ6_PLATFORM_API HINSTANCE AfxLoadLibrary(LPCTSTR path);
TQ6_PLATFORM_API BOOL AfxFreeLibrary(HINSTANCE library);
