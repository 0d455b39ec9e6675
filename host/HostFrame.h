// HostFrame: the host's main frame window. It answers the plug-in's messages and prints each one,
// and keeps the kernel-object table that the plug-in's add and remove messages build.
#pragma once

#include "platform/CFrameWnd.h"

#include <map>
#include <string>
#include <vector>

class CKOVApApp;
struct ParamQuery;

class HostFrame final : public CFrameWnd {
public:
    struct KernelObject {
        WPARAM kind;
        std::string id;
    };

    // How the host answers parameter queries: a name, or "W:NAME" for the queries of target W
    // only, to its value; the target's own entry wins, and names not in the map stay unanswered.
    explicit HostFrame(std::map<std::string, std::string> answers);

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

    std::map<std::string, std::string> m_answers;
    bool m_loggedError = false;
    std::vector<KernelObject> m_objects;
    CKOVApApp* m_pluginConnection = nullptr;
};

// Writes one output line, converting the plug-in's code page 932 texts to UTF-8.
void PrintLine(const std::string& cp932Line);
