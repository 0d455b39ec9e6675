#include "platform/WindowRegistry.h"

#include "platform/TextBuffer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

using namespace WindowRegistry;

// Lets the registry call the protected hooks of the object attached to a window.
struct WindowRegistryAccess {
    static LRESULT WindowProc(CWnd& object, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return object.WindowProc(message, wParam, lParam);
    }
    static void PostNcDestroy(CWnd& object) { object.PostNcDestroy(); }
};

namespace {

struct Registry {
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
Registry& Instance()
{
    static Registry* registry = new Registry;
    return *registry;
}

LRESULT CallClassProcedure(WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam)
{
    Registry& registry = Instance();
    if (record.procedureGeneration != registry.classesGeneration) {
        auto found = registry.classes.find(record.className);
        record.procedure = found == registry.classes.end() ? nullptr : found->second;
        record.procedureGeneration = registry.classesGeneration;
    }
    if (!record.procedure)
        return 0;
    return record.procedure(record.handle, message, wParam, lParam);
}

} // namespace

namespace WindowRegistry {

WindowRecord* Find(HWND window)
{
    Registry& registry = Instance();
    if (window && window == registry.lastFound)
        return registry.lastFoundRecord;
    auto found = registry.windows.find(window);
    if (found == registry.windows.end())
        return nullptr;
    registry.lastFound = window;
    registry.lastFoundRecord = found->second.get();
    return registry.lastFoundRecord;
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
    if (Instance().focus == window)
        Instance().focus = nullptr;
    if (Instance().lastFound == window) {
        Instance().lastFound = nullptr;
        Instance().lastFoundRecord = nullptr;
    }
    auto owned = std::move(Instance().windows[window]);
    Instance().windows.erase(window);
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
    record->handle = reinterpret_cast<HWND>(++Instance().lastHandle << 4);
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
    Instance().windows.emplace(handle, std::move(record));
    return handle;
}

} // namespace WindowRegistry

void RegisterWindowClass(const char* className, WindowClassProc procedure)
{
    Instance().classes[className ? className : ""] = procedure;
    ++Instance().classesGeneration;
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
    return NewWindow(
        CREATESTRUCT { className, windowName, style, exStyle, parent, static_cast<UINT>(id), rect }, nullptr);
}

HWND GetFocus() { return Find(Instance().focus) ? Instance().focus : nullptr; }

HWND SetFocus(HWND window)
{
    HWND previous = GetFocus();
    HWND next = Find(window) ? window : nullptr;
    if (previous == next)
        return previous;
    Instance().focus = next;
    if (previous)
        SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next));
    if (next && Instance().focus == next)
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
