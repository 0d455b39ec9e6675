// The user's typing and pasting into a control of what the host shows: the active page, or a dialog
// opened over it. The control is found by its id among the visible windows under what is on top (the
// frame, or the open dialog), the last made first.
#pragma once

#include "CommandRunner.h"

#include <string>

class CWnd;

enum class ControlInput {
    Type, // each character as the keyboard sends it
    Paste, // the text put on the clipboard, then Ctrl+V
};

// Types or pastes the text (UTF-8) into the control of the id under the window on top, which is entered first as Tab
// enters it, with its whole text selected. Prints "type ID: TEXT-SHOWN" (or "paste ..."; ID as it was given), or the
// reason it could not, and fails when there is no such control or it is disabled.
CommandResult RunControlInput(
    CWnd* top, ControlInput input, const std::string& idText, int id, const std::string& text);
