#include "gui/CTAVMaskedEdit.h"

#include "platform/CInvalidArgException.h"
#include "platform/CToolTipCtrl.h"
#include "platform/CTooltipManager.h"
#include "platform/CodePage.h"
#include "platform/Keyboard.h"
#include "platform/MessageBeep.h"

namespace {

constexpr UINT kSimpleBeep = 0xFFFFFFFF;

LPARAM CharacterWord(UINT repeatCount, UINT flags)
{
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(repeatCount), static_cast<WORD>(flags)));
}

} // namespace

IMPLEMENT_DYNAMIC(CTAVMaskedEdit, CEdit)

BEGIN_MESSAGE_MAP(CTAVMaskedEdit, CEdit)
ON_WM_CHAR()
ON_WM_DESTROY()
ON_MESSAGE(WM_MFC_INITCTRL, OnInitControl)
ON_REGISTERED_MESSAGE(AFX_WM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

CTAVMaskedEdit::~CTAVMaskedEdit() { CTooltipManager::DeleteToolTip(m_tooltip); }

void CTAVMaskedEdit::SetTooltip(LPCTSTR text)
{
    if (!IsWindow(m_hWnd))
        AfxThrowInvalidArgException();
    if (!text) {
        if (m_tooltip)
            m_tooltip->Activate(FALSE);
        return;
    }
    if (m_tooltip && IsWindow(m_tooltip->GetSafeHwnd())) {
        m_tooltip->UpdateTipText(text, this);
    } else {
        if (!CTooltipManager::CreateToolTip(m_tooltip, this, AFX_TOOLTIP_TYPE_EDIT))
            return;
        m_tooltip->AddTool(this, text);
    }
    m_tooltip->Activate(TRUE);
}

BOOL CTAVMaskedEdit::PreTranslateMessage(MSG* message)
{
    if (message && m_tooltip && IsWindow(m_tooltip->GetSafeHwnd())) {
        const UINT kind = message->message;
        if (kind == WM_MOUSEMOVE || kind == WM_LBUTTONDOWN || kind == WM_LBUTTONUP)
            m_tooltip->RelayEvent(message);
    }
    return CEdit::PreTranslateMessage(message);
}

void CTAVMaskedEdit::OnChar(UINT character, UINT repeatCount, UINT flags)
{
    const auto byte = static_cast<unsigned char>(character & 0xFF);
    // Control characters, Backspace, the clipboard keys and lead bytes go to the edit unfiltered.
    if (!IsCp932Printable(byte) || GetKeyState(VK_CONTROL) < 0) {
        DefWindowProc(WM_CHAR, character, CharacterWord(repeatCount, flags));
        return;
    }
    FilterChar(character, repeatCount, flags);
}

void CTAVMaskedEdit::FilterChar(UINT character, UINT repeatCount, UINT flags)
{
    unsigned tested = character & 0xFF;
    if (GetStyle() & ES_UPPERCASE)
        tested = Cp932ToUpper(tested);
    else if (GetStyle() & ES_LOWERCASE)
        tested = Cp932ToLower(tested);
    if (!m_allowedCharacters.IsEmpty()
        && m_allowedCharacters.Str().find(static_cast<char>(tested)) == std::string::npos) {
        MessageBeep(kSimpleBeep);
        return;
    }
    DefWindowProc(WM_CHAR, character, CharacterWord(repeatCount, flags)); // the edit applies its case style
}

void CTAVMaskedEdit::OnDestroy()
{
    CTooltipManager::DeleteToolTip(m_tooltip);
    CEdit::OnDestroy();
}

// No dialog of this system gives its controls init data, so the data itself is not read.
LRESULT CTAVMaskedEdit::OnInitControl(WPARAM, LPARAM)
{
    SetTooltip("ToolTip");
    return 0;
}

LRESULT CTAVMaskedEdit::OnUpdateToolTips(WPARAM types, LPARAM)
{
    if (!(types & AFX_TOOLTIP_TYPE_EDIT) || !m_tooltip || !IsWindow(m_tooltip->GetSafeHwnd()))
        return 0;
    CString text;
    m_tooltip->GetText(text, this);
    CTooltipManager::DeleteToolTip(m_tooltip);
    if (CTooltipManager::CreateToolTip(m_tooltip, this, AFX_TOOLTIP_TYPE_EDIT))
        m_tooltip->AddTool(this, text);
    return 0;
}
