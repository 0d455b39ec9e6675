#include "ControlInput.h"

#include "HostFrame.h"

#include "platform/CDialog.h"
#include "platform/CEdit.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/Keyboard.h"

#include <vector>

namespace {

constexpr WPARAM kCtrlV = 0x16;

std::vector<CWnd*> Children(const CWnd& window)
{
    std::vector<CWnd*> children;
    for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The visible window of the id under the window, depth first from the last child.
CWnd* FindVisibleControl(const CWnd& window, int id)
{
    const std::vector<CWnd*> children = Children(window);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->IsWindowVisible())
            continue;
        if ((*child)->GetDlgCtrlID() == id)
            return *child;
        if (CWnd* found = FindVisibleControl(**child, id))
            return found;
    }
    return nullptr;
}

void Send(CWnd& control, UINT message, WPARAM wParam)
{
    MSG input { control.GetSafeHwnd(), message, wParam, 1 }; // a repeat count of 1
    DispatchInputMessage(input);
}

// Each byte as a key press gives it; a double-byte character as the input method gives it.
void Type(CWnd& control, const std::string& text)
{
    for (std::size_t i = 0; i < text.size() && IsWindow(control.GetSafeHwnd()); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsCp932LeadByte(byte) && i + 1 < text.size())
            Send(control, WM_IME_CHAR, byte << 8 | static_cast<unsigned char>(text[++i]));
        else
            Send(control, WM_CHAR, byte);
    }
}

void Paste(CWnd& control, const std::string& text)
{
    SetClipboardText(text);
    SetKeyDown(VK_CONTROL, true);
    Send(control, WM_CHAR, kCtrlV);
    SetKeyDown(VK_CONTROL, false);
}

} // namespace

CommandResult RunControlInput(CWnd* top, ControlInput input, const std::string& idText, int id, const std::string& text)
{
    const std::string label = (input == ControlInput::Paste ? "paste " : "type ") + idText + ": ";
    CWnd* control = top ? FindVisibleControl(*top, id) : nullptr;
    if (!control) {
        PrintLine(label + "no such control");
        return CommandResult::Failed;
    }
    if (!control->IsWindowEnabled()) {
        PrintLine(label + "disabled");
        return CommandResult::Failed;
    }
    control->SendMessage(EM_SETSEL, 0, -1);
    if (input == ControlInput::Paste)
        Paste(*control, Utf8ToCp932(text));
    else
        Type(*control, Utf8ToCp932(text));
    if (!IsWindow(control->GetSafeHwnd())) {
        PrintLine(label + "the control is gone");
        return CommandResult::Failed;
    }
    CString shown;
    control->GetWindowText(shown);
    PrintLine(label + shown.Str());
    return CommandResult::Succeeded;
}
