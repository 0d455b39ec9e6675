// The platform's own registry of windows: the state of every window by its handle, shared by the
// window functions by handle and CWnd; nothing outside the platform library uses it.
#pragma once

#include "platform/CWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WindowRegistry {

struct WindowRecord {
    HWND handle = nullptr;
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HWND parent = nullptr;
    std::vector<HWND> children; // z-order, first child first
    CWnd* object = nullptr;
    std::unique_ptr<CWnd> plainObject; // the stand-in object of a window that has none of its own
    std::unique_ptr<WindowClassData> classData;
    RECT rect;
    // The class procedure as found at the registry's classes generation, so that a message need not
    // look the class name up (null when the class was not registered then).
    WindowClassProc procedure = nullptr;
    std::uint64_t procedureGeneration = 0;
};

// The record of the window; null for a handle that is unknown or gone.
WindowRecord* Find(HWND window);
// What a window does with a message that its object leaves to it: it keeps its text and hands
// the rest to its class procedure; 0 for an unknown window.
LRESULT DefaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Destroys the window and its children, children first removed from the registry after their
// parent got WM_DESTROY; each attached object is detached and then told through PostNcDestroy.
void DestroyTree(HWND window);
// Registers a window of the creation parameters, attached to the object (null for none), under a
// new handle, after the other children of its parent; the handle.
HWND NewWindow(const CREATESTRUCT& cs, CWnd* object);

} // namespace WindowRegistry
