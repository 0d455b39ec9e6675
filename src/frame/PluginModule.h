// The plug-in library as a module: its entry point, its MFC extension module, its own paths and
// its language resource library.
#pragma once

#include "platform/ResourceModule.h"

#include <string>

// The extension module of the plug-in library; its module handle is the resource module that the
// resource guards make current (the language library when one is loaded).
AFX_EXTENSION_MODULE& PluginExtensionModule();
// The plug-in library's own module handle, used for its icon, bitmap and paths.
HINSTANCE PluginModuleHandle();

// The plug-in library's directory.
std::string GetPluginDirectory();
// The plug-in library's full path; empty when it cannot be read.
std::string GetPluginPath();
// Loads "<plug-in directory>/<plug-in file name without extension>.<language id>.so"; null when missing.
HINSTANCE LoadResourceDll(WORD languageId);

// The library's entry point, called when the library is loaded and unloaded.
extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
