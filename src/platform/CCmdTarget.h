// CCmdTarget and message maps: the tables that route window messages, commands and control
// notifications to the member functions of a window class.
#pragma once

#include "platform/CObject.h"

class CCmdTarget;
class CWnd;

struct NMHDR;
using AFX_PMSG = void (CCmdTarget::*)();
using AFX_PMSG_WINDOWPOS = void (CWnd::*)(WINDOWPOS*);
using AFX_PMSG_NOTIFY = void (CCmdTarget::*)(NMHDR*, LRESULT*);
using AFX_PMSG_RANGE = void (CCmdTarget::*)(UINT);
using AFX_PMSG_CHAR = void (CWnd::*)(UINT, UINT, UINT);
using AFX_PMSG_MESSAGE = LRESULT (CWnd::*)(WPARAM, LPARAM);

// How a message map entry's handler is called.
enum class MessageSignature {
    End, // ends the table
    Void, // void Handler()
    WindowPos, // void Handler(WINDOWPOS*)
    Notify, // void Handler(NMHDR*, LRESULT*)
    Range, // void Handler(UINT id), for a range of control ids
    Char, // void Handler(UINT character, UINT repeatCount, UINT flags)
    Message, // LRESULT Handler(WPARAM, LPARAM), whose result is the message's
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // window message; WM_COMMAND or WM_NOTIFY for control notifications
    UINT nCode; // notification code
    UINT nID; // first control id
    UINT nLastID; // last control id
    MessageSignature nSig;
    AFX_PMSG pfn = nullptr;
    AFX_PMSG_WINDOWPOS pfnWindowPos = nullptr;
    AFX_PMSG_NOTIFY pfnNotify = nullptr;
    AFX_PMSG_RANGE pfnRange = nullptr;
    AFX_PMSG_CHAR pfnChar = nullptr;
    AFX_PMSG_MESSAGE pfnMessage = nullptr;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

struct NMHDR {
    HWND hwndFrom = nullptr;
    std::uintptr_t idFrom = 0;
    UINT code = 0;
};

struct AFX_CMDHANDLERINFO;

constexpr int CN_COMMAND = 0;

class TQ6_PLATFORM_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Routes a command or control notification to the message map; true when a handler ran.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    CCmdTarget() = default;

    // The first entry of the map chain that takes the message, code and id; null when none does.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
    // Calls a message handler. An exception stops at this boundary: a line on standard error, and
    // FALSE, so that the message counts as not handled.
    template <typename Call> static BOOL CallHandler(Call call) noexcept
    {
        try {
            call();
            return TRUE;
        } catch (...) {
            ReportHandlerException();
            return FALSE;
        }
    }

private:
    static void ReportHandlerException() noexcept; // of the exception being handled
};

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, MessageSignature::End                                                                              \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP map = { &TheBaseClass::GetThisMessageMap, &entries[0] };                                   \
    return &map;                                                                                                       \
    }

#define ON_WM_WINDOWPOSCHANGING()                                                                                      \
    { WM_WINDOWPOSCHANGING, 0, 0, 0, MessageSignature::WindowPos, nullptr,                                             \
        static_cast<AFX_PMSG_WINDOWPOS>(&ThisClass::OnWindowPosChanging) },

#define ON_CONTROL(code, id, handler)                                                                                  \
    { WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), MessageSignature::Void,       \
        static_cast<AFX_PMSG>(&ThisClass::handler) },

#define ON_COMMAND(id, handler) ON_CONTROL(CN_COMMAND, id, handler)

#define ON_CONTROL_RANGE(code, firstId, lastId, handler)                                                               \
    { WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId),                      \
        MessageSignature::Range, nullptr, nullptr, nullptr, static_cast<AFX_PMSG_RANGE>(&ThisClass::handler) },

#define ON_NOTIFY(code, id, handler)                                                                                   \
    { WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), MessageSignature::Notify,      \
        nullptr, nullptr, static_cast<AFX_PMSG_NOTIFY>(&ThisClass::handler) },

#define ON_WM_CHAR()                                                                                                   \
    { WM_CHAR, 0, 0, 0, MessageSignature::Char, nullptr, nullptr, nullptr, nullptr,                                    \
        static_cast<AFX_PMSG_CHAR>(&ThisClass::OnChar) },

#define ON_WM_DESTROY() { WM_DESTROY, 0, 0, 0, MessageSignature::Void, static_cast<AFX_PMSG>(&ThisClass::OnDestroy) },

#define ON_MESSAGE(message, handler)                                                                                   \
    { message, 0, 0, 0, MessageSignature::Message, nullptr, nullptr, nullptr, nullptr, nullptr,                        \
        static_cast<AFX_PMSG_MESSAGE>(&ThisClass::handler) },

// The message is a variable that RegisterWindowMessage set.
#define ON_REGISTERED_MESSAGE(messageVariable, handler) ON_MESSAGE(messageVariable, handler)
