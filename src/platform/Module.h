// Modules (the host executable and the libraries it loads), their resources, the current resource
// module of MFC's module state, extension modules and the list of extension libraries.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <string>

// The module whose code or data holds the address; registered on first use. Null when the address
// lies in no loaded file.
TQ6_PLATFORM_API HINSTANCE AfxModuleFromAddress(const void* address);

// Copies the module's file name into the buffer, cut to size - 1 characters; returns the number of
// characters copied, 0 when the module is unknown or the buffer is empty.
TQ6_PLATFORM_API DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size);

// Loads a library; null when the file is missing or is not a library. Each load is freed once.
TQ6_PLATFORM_API HINSTANCE AfxLoadLibrary(LPCTSTR path);
TQ6_PLATFORM_API BOOL AfxFreeLibrary(HINSTANCE library);

// MFC's current resource module of the running module state; at first the running program's module.
TQ6_PLATFORM_API HINSTANCE AfxGetResourceHandle();
TQ6_PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// Initialises an extension module for the library module; FALSE when the module is null.
TQ6_PLATFORM_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Ends the extension module and deletes the extension libraries registered for it.
TQ6_PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state);

// An entry of MFC's list of extension libraries, searched for resources after the current
// resource module. Created with new; the list owns it.
class TQ6_PLATFORM_API CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL systemLibrary = FALSE);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    virtual ~CDynLinkLibrary();

    AFX_EXTENSION_MODULE* ExtensionModule() const { return m_state; }
    HMODULE ResourceModule() const { return m_resource; }

private:
    AFX_EXTENSION_MODULE* m_state = nullptr;
    HMODULE m_resource = nullptr;
    BOOL m_systemLibrary = FALSE;
};

// A string-table text in code page 932: from the current resource module, else from the first
// extension library that has it; null when none has the id.
TQ6_PLATFORM_API const std::string* AfxFindString(UINT id);

// Version information of a file, read from the version resource of the library file.
// The size is 0 when the file is no library or carries no version strings.
TQ6_PLATFORM_API DWORD GetFileVersionInfoSize(LPCTSTR path, DWORD* handle);
TQ6_PLATFORM_API BOOL GetFileVersionInfo(LPCTSTR path, DWORD handle, DWORD length, void* data);
// Finds "\StringFileInfo\<table>\<key>" in a block read by GetFileVersionInfo; the value is a
// zero-terminated text in code page 932 inside the block.
TQ6_PLATFORM_API BOOL VerQueryValue(const void* block, LPCTSTR subBlock, void** buffer, UINT* length);

// Images.
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT LR_DEFAULTCOLOR = 0;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

TQ6_PLATFORM_API int GetSystemMetrics(int index);
// An icon or bitmap of the module at the size asked (0 keeps the image's size); null when the
// module has no such image. The handle lives until the module is freed.
TQ6_PLATFORM_API void* LoadImage(HINSTANCE module, UINT id, UINT type, int width, int height, UINT flags);
TQ6_PLATFORM_API HBITMAP LoadBitmap(HINSTANCE module, UINT id);

struct ImageSize {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};
// Size of an image handle given out by LoadImage or LoadBitmap; zero when the handle is unknown.
TQ6_PLATFORM_API ImageSize GetImageSize(const void* image);
