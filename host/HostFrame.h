// HostFrame: the host's main frame window. It answers the plug-in's messages and prints each one.
#pragma once

#include "platform/CFrameWnd.h"

#include <map>
#include <string>

class HostFrame final : public CFrameWnd {
public:
    // How the host answers parameter queries: name to value; names not in the map stay unanswered.
    explicit HostFrame(std::map<std::string, std::string> answers);

    // True once the plug-in has logged a line of the error kind.
    bool HasLoggedError() const { return m_loggedError; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT AnswerParam(WPARAM target, const struct ParamQuery* query);

    std::map<std::string, std::string> m_answers;
    bool m_loggedError = false;
};

// Writes one output line, converting the plug-in's code page 932 texts to UTF-8.
void PrintLine(const std::string& cp932Line);
