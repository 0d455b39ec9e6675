#include "platform/CString.h"

#include "platform/ResourceModule.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

CString::CString(const char* text)
    : m_text(text ? text : "")
{
}

CString::CString(const std::string& text)
    : m_text(text)
{
}

CString& CString::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    va_copy(copy, arguments);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        va_end(arguments);
        m_text.clear();
        return;
    }
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    m_text.assign(buffer.data(), static_cast<std::size_t>(length));
}

BOOL CString::LoadString(UINT id)
{
    const std::string* text = AfxFindString(id);
    if (!text)
        return FALSE;
    m_text = *text;
    return TRUE;
}
