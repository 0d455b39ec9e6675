// Version information of a file, read from the version resource of the library file.
#pragma once

#include "platform/Types.h"

// The size is 0 when the file is no library or carries no version strings.
TQ6_PLATFORM_API DWORD GetFileVersionInfoSize(LPCTSTR path, DWORD* handle);
TQ6_PLATFORM_API BOOL GetFileVersionInfo(LPCTSTR path, DWORD handle, DWORD length, void* data);
// Finds "\StringFileInfo\<table>\<key>" in a block read by GetFileVersionInfo; the value is a
// zero-terminated text in code page 932 inside the block.
TQ6_PLATFORM_API BOOL VerQueryValue(const void* block, LPCTSTR subBlock, void** buffer, UINT* length);
