// DocumentHost: what the document asks of the plug-in object that owns it: the chip identity that
// a saved project names, the plug-in's style sheet, the language, the plug-in's string table, the
// plug-in's directory and the host's directories behind the path macros, the chip's number and core,
// and the connection through which it sends the host its messages.
#pragma once

#include "platform/Types.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <string>

class CKOVApApp;

class DocumentHost {
public:
    DocumentHost() = default;
    DocumentHost(const DocumentHost&) = delete;
    DocumentHost& operator=(const DocumentHost&) = delete;
    virtual ~DocumentHost() = default;

    // The current chip identity, which changes when a project names another chip.
    virtual ProjectChip ChipIdentity() const = 0;
    // The StyleSheet path of the plug-in description file; empty when it names none.
    virtual std::string StyleSheet() const = 0;
    virtual WORD LanguageId() const = 0;
    // The text of the string-table entry in the plug-in's current language; empty when it has none.
    virtual std::string LoadResourceString(UINT id) const = 0;
    // The directory of the plug-in library, below which generation finds its scripts.
    virtual std::string PluginDirectory() const = 0;
    // The path with a leading path macro replaced by the host's directory it stands for.
    virtual std::string ExpandPath(const std::string& path) const = 0;
    // The number in the characters 6 to 8 of the chip name (746 for STM32F746NG); 0 when none.
    virtual int CpuId() const = 0;
    // The series' core text of the chip list; empty when the chip is not listed.
    virtual std::string CoreName() const = 0;
    // The plug-in's connection to the host: the requester that the plug-in names in its own
    // queries, so that it knows them when the host passes them back.
    virtual CKOVApApp* HostConnection() = 0;
    // Sends a message to the host's main frame and returns the host's result.
    virtual LRESULT SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
