#include "platform/CWnd.h"

#include "platform/WindowRegistry.h"

#include <algorithm>
#include <string>

using namespace WindowRegistry;

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (WindowRecord* record = Find(m_hWnd)) {
        if (record->object == this) {
            record->object = nullptr; // destroyed with its window, but no longer told
            DestroyTree(m_hWnd);
        }
    }
}

CWnd* CWnd::FromHandle(HWND window)
{
    WindowRecord* record = Find(window);
    if (!record)
        return nullptr;
    if (record->object)
        return record->object;
    if (!record->plainObject) {
        record->plainObject = std::make_unique<CWnd>();
        record->plainObject->m_hWnd = window;
    }
    return record->plainObject.get();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
    CCreateContext* context)
{
    return CreateEx(0, className, windowName, style, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
    UINT id, CCreateContext* context)
{
    if (Find(m_hWnd))
        return FALSE;
    CREATESTRUCT cs { className, windowName, style, exStyle, parent ? parent->m_hWnd : nullptr, id, rect };
    if (!PreCreateWindow(cs))
        return FALSE;
    if ((cs.style & WS_CHILD) && !Find(cs.hwndParent))
        return FALSE;
    m_hWnd = NewWindow(cs, this);
    if (!OnCreate(context)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    WindowRecord* record = Find(window);
    if (!record || m_hWnd || (record->object && record->object != record->plainObject.get()))
        return FALSE;
    record->object = this;
    m_hWnd = window;
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!Find(m_hWnd))
        return FALSE;
    DestroyTree(m_hWnd);
    return TRUE;
}

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int id)
{
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return 0;
    int previous = record->id;
    record->id = id;
    return previous;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetWindow(UINT relation) const
{
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return nullptr;
    if (relation == GW_CHILD)
        return record->children.empty() ? nullptr : FromHandle(record->children.front());
    if (relation == GW_HWNDNEXT) {
        WindowRecord* parent = Find(record->parent);
        if (!parent)
            return nullptr;
        auto self = std::find(parent->children.begin(), parent->children.end(), m_hWnd);
        if (self == parent->children.end() || ++self == parent->children.end())
            return nullptr;
        return FromHandle(*self);
    }
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

DWORD CWnd::GetStyle() const { return GetWindowStyle(m_hWnd); }

DWORD CWnd::GetExStyle() const
{
    WindowRecord* record = Find(m_hWnd);
    return record ? record->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return FALSE;
    DWORD style = (record->style & ~remove) | add;
    if (style == record->style)
        return FALSE;
    record->style = style;
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return FALSE;
    DWORD style = (record->exStyle & ~remove) | add;
    if (style == record->exStyle)
        return FALSE;
    record->exStyle = style;
    return TRUE;
}

BOOL CWnd::ShowWindow(int command)
{
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return FALSE;
    BOOL wasVisible = (record->style & WS_VISIBLE) ? TRUE : FALSE;
    if (command == SW_HIDE)
        record->style &= ~WS_VISIBLE;
    else
        record->style |= WS_VISIBLE;
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return (GetStyle() & WS_VISIBLE) ? TRUE : FALSE; }

BOOL CWnd::EnableWindow(BOOL enable)
{
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return FALSE;
    BOOL wasDisabled = (record->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable)
        record->style &= ~WS_DISABLED;
    else
        record->style |= WS_DISABLED;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return Find(m_hWnd) && !(GetStyle() & WS_DISABLED) ? TRUE : FALSE; }

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int width, int height, UINT flags)
{
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return FALSE;
    WINDOWPOS position { m_hWnd, nullptr, x, y, width, height, flags };
    SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    if (!(flags & SWP_NOMOVE)) {
        record->rect.right += x - record->rect.left;
        record->rect.bottom += y - record->rect.top;
        record->rect.left = x;
        record->rect.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        record->rect.right = record->rect.left + width;
        record->rect.bottom = record->rect.top + height;
    }
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::GetClientRect(RECT* rect) const
{
    WindowRecord* record = Find(m_hWnd);
    if (!rect)
        return;
    *rect = RECT {};
    if (record) {
        rect->right = record->rect.right - record->rect.left;
        rect->bottom = record->rect.bottom - record->rect.top;
    }
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect)
        return;
    *rect = RECT {};
    WindowRecord* record = Find(m_hWnd);
    if (!record)
        return;
    *rect = record->rect;
    for (WindowRecord* parent = Find(record->parent); parent; parent = Find(parent->parent)) {
        rect->left += parent->rect.left;
        rect->right += parent->rect.left;
        rect->top += parent->rect.top;
        rect->bottom += parent->rect.top;
    }
}

void CWnd::ScreenToClient(RECT* rect) const
{
    RECT own;
    GetWindowRect(&own);
    if (!rect)
        return;
    rect->left -= own.left;
    rect->right -= own.left;
    rect->top -= own.top;
    rect->bottom -= own.top;
}

BOOL CWnd::UpdateData(BOOL save)
{
    CDataExchange exchange(this, save);
    DoDataExchange(&exchange);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) { }

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (!exchange || !exchange->m_pDlgWnd || control.GetSafeHwnd())
        return;
    if (HWND window = ::GetDlgItem(exchange->m_pDlgWnd->GetSafeHwnd(), id))
        control.SubclassWindow(window);
}

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

void CWnd::GetWindowText(CString& text) const
{
    HWND window = m_hWnd;
    int length = static_cast<int>(::SendMessage(window, WM_GETTEXTLENGTH));
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.c_str();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultProcedure(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        return OnNotify(wParam, lParam, result);
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return FALSE;
    LRESULT handlerResult = 0;
    BOOL handled = CallHandler([&] {
        switch (entry->nSig) {
        case MessageSignature::WindowPos:
            (this->*entry->pfnWindowPos)(reinterpret_cast<WINDOWPOS*>(lParam));
            break;
        case MessageSignature::Char:
            (this->*entry->pfnChar)(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)),
                HIWORD(static_cast<std::uintptr_t>(lParam)));
            break;
        case MessageSignature::Message:
            handlerResult = (this->*entry->pfnMessage)(wParam, lParam);
            break;
        default:
            (this->*entry->pfn)();
            break;
        }
    });
    if (handled)
        *result = handlerResult;
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr); }

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return FALSE;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    if (!entry || entry->nSig != MessageSignature::Notify)
        return FALSE;
    return CallHandler([&] { (this->*entry->pfnNotify)(const_cast<NMHDR*>(header), result); });
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

void CWnd::PreSubclassWindow() { }

void CWnd::PostNcDestroy() { }

BOOL CWnd::OnCreate(CCreateContext*) { return TRUE; }

void CWnd::OnDestroy() { DefWindowProc(WM_DESTROY, 0, 0); }

void CWnd::OnWindowPosChanging(WINDOWPOS* position)
{
    DefWindowProc(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(position));
}
