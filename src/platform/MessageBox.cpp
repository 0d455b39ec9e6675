#include "platform/MessageBox.h"

#include "platform/CodePage.h"

#include <cstdio>

namespace {

int WriteToStandardError(const char* text, const char* caption, UINT type)
{
    std::fprintf(stderr, "message box (%s, style 0x%X): %s\n", Cp932ToUtf8(caption ? caption : "").c_str(), type,
        Cp932ToUtf8(text ? text : "").c_str());
    return IDOK;
}

MessageBoxObserver s_observer = nullptr;

} // namespace

MessageBoxObserver SetMessageBoxObserver(MessageBoxObserver observer)
{
    MessageBoxObserver previous = s_observer;
    s_observer = observer;
    return previous;
}

int MessageBox(HWND, LPCTSTR text, LPCTSTR caption, UINT type)
{
    return (s_observer ? s_observer : WriteToStandardError)(text ? text : "", caption ? caption : "", type);
}

int AfxMessageBox(LPCTSTR text, UINT type) { return MessageBox(nullptr, text, "", type); }
