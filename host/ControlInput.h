// The user's typing and pasting into a control of what the host shows: the active page, or a dialog
// opened over it. The control is found by its id among the visible windows under the frame, the last
// made first, so that a dialog opened over the page wins.
#pragma once

#include "CommandRunner.h"

#include <string>

class CWnd;

// Runs "type ID TEXT" (each character of TEXT as the keyboard sends it) or "paste ID TEXT" (TEXT put on
// the clipboard, then Ctrl+V); TEXT is the rest of the line after the blank that follows ID. The control
// is entered first as Tab enters it, with its whole text selected. Prints "type ID: TEXT-SHOWN"
// (or "paste ..."), or the reason it could not, and fails when there is no such control or it is disabled.
CommandResult RunControlInput(CWnd* frame, const std::string& line);
