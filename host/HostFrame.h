// HostFrame: the host's main frame window. It answers the plug-in's messages and prints each one,
// and keeps the kernel-object table that the plug-in's add and remove messages build.
#pragma once

#include "platform/CFrameWnd.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CKOVApApp;
struct ParamQuery;

class HostFrame final : public CFrameWnd {
public:
    struct KernelObject {
        WPARAM kind;
        std::string id;
    };

    // The name of a parameter the host answers, for the queries of one target (their wParam) or of any.
    using AnswerKey = std::pair<std::optional<WPARAM>, std::string>;

    // How the host answers parameter queries: the value of the query's name under its target, else under any
    // target; names without either stay unanswered. An integer query takes the value as ParseInt reads it.
    explicit HostFrame(std::map<AnswerKey, std::string> answers);

    // True once the plug-in has logged a line of the error kind.
    bool HasLoggedError() const { return m_loggedError; }
    // The kernel objects the plug-in added and has not removed, in the order first added.
    const std::vector<KernelObject>& Objects() const { return m_objects; }
    // The requester that the plug-in named in its first query of its own; null before it.
    CKOVApApp* PluginConnection() const { return m_pluginConnection; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT AnswerParam(WPARAM target, const ParamQuery* query);
    void AddObject(WPARAM kind, const void* record);
    void RemoveObject(WPARAM kind, const void* record);

    std::map<AnswerKey, std::string> m_answers;
    bool m_loggedError = false;
    std::vector<KernelObject> m_objects;
    CKOVApApp* m_pluginConnection = nullptr;
};

// Writes one output line, converting the plug-in's code page 932 texts to UTF-8.
void PrintLine(const std::string& cp932Line);
