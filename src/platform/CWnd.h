// CWnd: a window object attached to a window handle. Windows live in one registry: a handle that
// has been destroyed is unknown from then on (lookups give null), and handles are never reused.
// A window's state (class, text, styles, id, parent and children in z-order) belongs to the
// window, not to the object, so several objects may stand for one window over its life.
#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CString.h"

#include <memory>

struct CCreateContext;
class CDataExchange;

// Behaviour of a window class, in place of a Windows window-class procedure: controls register one.
using WindowClassProc = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
TQ6_PLATFORM_API void RegisterWindowClass(const char* className, WindowClassProc procedure);

// State that a window class keeps per window (the items of a combo box, the range of an up-down).
class TQ6_PLATFORM_API WindowClassData {
public:
    virtual ~WindowClassData();
};
// The class data of the window, null when it has none; the window owns it until it is destroyed.
TQ6_PLATFORM_API WindowClassData* GetWindowClassData(HWND window);
TQ6_PLATFORM_API void SetWindowClassData(HWND window, std::unique_ptr<WindowClassData> data);

// Window functions by handle; each does nothing (or gives 0) for an unknown handle.
TQ6_PLATFORM_API BOOL IsWindow(HWND window);
TQ6_PLATFORM_API LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
TQ6_PLATFORM_API HWND GetParent(HWND window);
TQ6_PLATFORM_API int GetDlgCtrlID(HWND window);
TQ6_PLATFORM_API HWND GetDlgItem(HWND parent, int id);
TQ6_PLATFORM_API DWORD GetWindowStyle(HWND window);
// Copies the class name, cut to the buffer; returns its length, 0 for an unknown handle.
TQ6_PLATFORM_API int GetClassName(HWND window, LPTSTR buffer, int capacity);
// A window without an object of its own (a control of a dialog template); null when the parent of a
// child window does not exist.
TQ6_PLATFORM_API HWND CreateWindowEx(
    DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, HWND parent, int id);
// The window with the keyboard focus; null when none has it.
TQ6_PLATFORM_API HWND GetFocus();
// Moves the focus: the window that loses it gets WM_KILLFOCUS, the one that gains it WM_SETFOCUS.
// Returns the window that had it; a null or unknown window takes the focus away.
TQ6_PLATFORM_API HWND SetFocus(HWND window);
// Sends the control's parent WM_COMMAND with the control's id and the notification code, as a
// control tells its parent what the user did.
TQ6_PLATFORM_API void NotifyParent(HWND control, WORD code);

class TQ6_PLATFORM_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override; // destroys a window still attached

    // The object attached to the window; for a window without one, a plain CWnd that the window owns.
    static CWnd* FromHandle(HWND window);
    HWND GetSafeHwnd() const { return m_hWnd; }

    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
        CCreateContext* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
        UINT id, CCreateContext* context = nullptr);
    // Attaches the object to an existing window that has none yet.
    BOOL SubclassWindow(HWND window);
    virtual BOOL DestroyWindow();

    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetDlgItem(int id) const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE); // returns whether the window was disabled before
    BOOL IsWindowEnabled() const;
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const; // in screen coordinates: the parents' places added up
    void ScreenToClient(RECT* rect) const;
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Runs DoDataExchange; with save FALSE the controls are attached to their members.
    BOOL UpdateData(BOOL save = TRUE);

    virtual BOOL PreTranslateMessage(MSG* message);

    HWND m_hWnd = nullptr;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    // Called when the window has gone; the object is detached. Views delete themselves here.
    virtual void PostNcDestroy();
    virtual BOOL OnCreate(CCreateContext* context);
    virtual void DoDataExchange(CDataExchange* exchange);

    void OnWindowPosChanging(WINDOWPOS* position);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    friend struct WindowRegistryAccess;
};

// What DoDataExchange is running for.
class TQ6_PLATFORM_API CDataExchange {
public:
    CDataExchange(CWnd* window, BOOL save)
        : m_pDlgWnd(window)
        , m_bSaveAndValidate(save)
    {
    }

    CWnd* m_pDlgWnd = nullptr;
    BOOL m_bSaveAndValidate = FALSE;
};

// Attaches the member to the control of the id, once; a missing control leaves it unattached.
TQ6_PLATFORM_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
