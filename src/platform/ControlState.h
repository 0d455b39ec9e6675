// The per-window state of a control's window class, made on first use: the controls' class
// procedures get no creation message, so a window's state starts as the class's defaults.
#pragma once

#include "platform/CWnd.h"

#include <memory>

// The state of the window, made with its defaults when the window has none yet; null for a
// window that does not exist.
template <typename State> State* ControlState(HWND window)
{
    if (!IsWindow(window))
        return nullptr;
    if (auto* state = dynamic_cast<State*>(GetWindowClassData(window)))
        return state;
    auto made = std::make_unique<State>();
    State* state = made.get();
    SetWindowClassData(window, std::move(made));
    return state;
}
