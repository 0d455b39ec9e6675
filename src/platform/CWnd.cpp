#include "platform/CWnd.h"

#include "platform/TextBuffer.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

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

struct WindowRegistry {
    // Hashed: every message looks its window up, often several times, among a thousand and more.
    std::unordered_map<HWND, std::unique_ptr<WindowRecord>> windows;
    std::map<std::string, WindowClassProc> classes;
    std::uint64_t classesGeneration = 1; // changes with every registration
    std::uintptr_t lastHandle = 0;
    HWND focus = nullptr;
    // The window last found and its record: a message looks its window up several times in a row.
    HWND lastFound = nullptr;
    WindowRecord* lastFoundRecord = nullptr;
};

// Never destroyed: libraries unloaded at exit still reach it from their own shut-down.
WindowRegistry& Registry()
{
    static WindowRegistry* registry = new WindowRegistry;
    return *registry;
}

WindowRecord* Find(HWND window)
{
    WindowRegistry& registry = Registry();
    if (window && window == registry.lastFound)
        return registry.lastFoundRecord;
    auto found = registry.windows.find(window);
    if (found == registry.windows.end())
        return nullptr;
    registry.lastFound = window;
    registry.lastFoundRecord = found->second.get();
    return registry.lastFoundRecord;
}

LRESULT CallClassProcedure(WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRegistry& registry = Registry();
    if (record.procedureGeneration != registry.classesGeneration) {
        auto found = registry.classes.find(record.className);
        record.procedure = found == registry.classes.end() ? nullptr : found->second;
        record.procedureGeneration = registry.classesGeneration;
    }
    if (!record.procedure)
        return 0;
    return record.procedure(record.handle, message, wParam, lParam);
}

LRESULT DefaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = Find(window);
    if (!record)
        return 0;
    switch (message) {
    case WM_SETTEXT:
        record->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        break;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(record->text.size());
    case WM_GETTEXT:
        return static_cast<LRESULT>(CopyCut(record->text, reinterpret_cast<char*>(lParam), wParam));
    default:
        break;
    }
    return CallClassProcedure(*record, message, wParam, lParam);
}

} // namespace

// Lets the registry call the protected hooks of the object attached to a window.
struct WindowRegistryAccess {
    static LRESULT WindowProc(CWnd& object, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return object.WindowProc(message, wParam, lParam);
    }
    static void PostNcDestroy(CWnd& object) { object.PostNcDestroy(); }
    static void PreSubclassWindow(CWnd& object) { object.PreSubclassWindow(); }
};

namespace {

// Destroys the window and its children, children first removed from the registry after their
// parent got WM_DESTROY; each attached object is detached and then told through PostNcDestroy.
void DestroyTree(HWND window)
{
    WindowRecord* record = Find(window);
    if (!record)
        return;
    SendMessage(window, WM_DESTROY);
    while (!record->children.empty()) {
        HWND child = record->children.front();
        DestroyTree(child);
        auto& children = record->children; // a child that outlived its destruction is dropped here
        children.erase(std::remove(children.begin(), children.end(), child), children.end());
    }
    if (WindowRecord* parent = Find(record->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    }
    if (Registry().focus == window)
        Registry().focus = nullptr;
    if (Registry().lastFound == window) {
        Registry().lastFound = nullptr;
        Registry().lastFoundRecord = nullptr;
    }
    auto owned = std::move(Registry().windows[window]);
    Registry().windows.erase(window);
    CWnd* object = owned->object;
    bool ownObject = object && object != owned->plainObject.get();
    if (owned->plainObject)
        owned->plainObject->m_hWnd = nullptr;
    owned.reset();
    if (ownObject) {
        object->m_hWnd = nullptr;
        WindowRegistryAccess::PostNcDestroy(*object); // may delete the object
    }
}

HWND NewWindow(const CREATESTRUCT& cs, CWnd* object)
{
    auto record = std::make_unique<WindowRecord>();
    record->handle = reinterpret_cast<HWND>(++Registry().lastHandle << 4);
    record->className = cs.lpszClass ? cs.lpszClass : "";
    record->text = cs.lpszName ? cs.lpszName : "";
    record->style = cs.style;
    record->exStyle = cs.dwExStyle;
    record->id = static_cast<int>(cs.id);
    record->parent = cs.hwndParent;
    record->object = object;
    record->rect = cs.rect;
    HWND handle = record->handle;
    if (WindowRecord* parent = Find(cs.hwndParent))
        parent->children.push_back(handle);
    Registry().windows.emplace(handle, std::move(record));
    return handle;
}

} // namespace

void RegisterWindowClass(const char* className, WindowClassProc procedure)
{
    Registry().classes[className ? className : ""] = procedure;
    ++Registry().classesGeneration;
}

WindowClassData::~WindowClassData() = default;

WindowClassData* GetWindowClassData(HWND window)
{
    WindowRecord* record = Find(window);
    return record ? record->classData.get() : nullptr;
}

void SetWindowClassData(HWND window, std::unique_ptr<WindowClassData> data)
{
    if (WindowRecord* record = Find(window))
        record->classData = std::move(data);
}

BOOL IsWindow(HWND window) { return Find(window) ? TRUE : FALSE; }

int GetClassName(HWND window, LPTSTR buffer, int capacity)
{
    WindowRecord* record = Find(window);
    if (!record || capacity <= 0)
        return 0;
    return static_cast<int>(CopyCut(record->className, buffer, static_cast<std::size_t>(capacity)));
}

HWND CreateWindowEx(
    DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, HWND parent, int id)
{
    if ((style & WS_CHILD) && !Find(parent))
        return nullptr;
    CREATESTRUCT cs;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.hwndParent = parent;
    cs.id = static_cast<UINT>(id);
    cs.rect = rect;
    return NewWindow(cs, nullptr);
}

HWND GetFocus() { return Find(Registry().focus) ? Registry().focus : nullptr; }

HWND SetFocus(HWND window)
{
    HWND previous = GetFocus();
    HWND next = Find(window) ? window : nullptr;
    if (previous == next)
        return previous;
    Registry().focus = next;
    if (previous)
        SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next));
    if (next && Registry().focus == next)
        SendMessage(next, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous));
    return previous;
}

void NotifyParent(HWND control, WORD code)
{
    HWND parent = GetParent(control);
    if (!parent)
        return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
        reinterpret_cast<LPARAM>(control));
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = Find(window);
    if (!record)
        return 0;
    if (record->object)
        return WindowRegistryAccess::WindowProc(*record->object, message, wParam, lParam);
    return DefaultProcedure(window, message, wParam, lParam);
}

HWND GetParent(HWND window)
{
    WindowRecord* record = Find(window);
    return record && Find(record->parent) ? record->parent : nullptr;
}

int GetDlgCtrlID(HWND window)
{
    WindowRecord* record = Find(window);
    return record ? record->id : 0;
}

HWND GetDlgItem(HWND parent, int id)
{
    WindowRecord* record = Find(parent);
    if (!record)
        return nullptr;
    for (HWND child : record->children) {
        if (Find(child)->id == id)
            return child;
    }
    return nullptr;
}

DWORD GetWindowStyle(HWND window)
{
    WindowRecord* record = Find(window);
    return record ? record->style : 0;
}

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
    CREATESTRUCT cs;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.id = id;
    cs.rect = rect;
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
    WindowRegistryAccess::PreSubclassWindow(*this);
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
