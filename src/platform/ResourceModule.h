// Resources through MFC's module state: the current resource module, extension modules, the list
// of extension libraries, and the string-table texts found through them.
#pragma once

#include "platform/Types.h"

#include <string>

// MFC's current resource module of the running module state; at first the running program's module.
TQ6_PLATFORM_API HINSTANCE AfxGetResourceHandle();
TQ6_PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);

struct AFX_EXTENSION_MODULE {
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
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    virtual ~CDynLinkLibrary();

    AFX_EXTENSION_MODULE* ExtensionModule() const { return m_state; }
    HMODULE ResourceModule() const { return m_resource; }

private:
    AFX_EXTENSION_MODULE* m_state = nullptr;
    HMODULE m_resource = nullptr;
};

// A string-table text in code page 932: from the current resource module, else from the first
// extension library that has it; null when none has the id.
TQ6_PLATFORM_API const std::string* AfxFindString(UINT id);

struct DialogTemplate;
// A dialog template, searched as AfxFindString searches; null when none has the id. Its texts are
// UTF-8.
TQ6_PLATFORM_API const DialogTemplate* AfxFindDialogTemplate(UINT id);
// Creates the template's controls as children of the window, in template order, their texts in
// code page 932; an up-down control with UDS_AUTOBUDDY takes the control before it as its buddy.
TQ6_PLATFORM_API void CreateTemplateControls(HWND parent, const DialogTemplate& dialog);
