// CString: the window code's owned 8-bit text, in the user interface's code page.
#pragma once

#include "platform/Types.h"

#include <string>

class TQ6_PLATFORM_API CString {
public:
    CString() = default;
    CString(const char* text); // NOLINT: converts like its Windows counterpart; null gives the empty text
    CString(const std::string& text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    operator const char*() const { return m_text.c_str(); } // NOLINT: MFC's LPCTSTR conversion
    const std::string& Str() const { return m_text; }

    void Empty() { m_text.clear(); }
    CString& operator=(const char* text);
    CString& operator+=(const CString& text);

    // printf-style formatting; the result replaces the text.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Loads a string-table text from the current resource module, then from the registered
    // extension libraries; false (and the text unchanged) when no module has the id.
    BOOL LoadString(UINT id);

    friend bool operator==(const CString& left, const CString& right) { return left.m_text == right.m_text; }
    friend bool operator!=(const CString& left, const CString& right) { return left.m_text != right.m_text; }

private:
    std::string m_text;
};
