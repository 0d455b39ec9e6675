// DocumentHost: what the document asks of the plug-in object that owns it: the chip identity that
// a saved project names, the plug-in's style sheet, the language, the plug-in's string table, the
// plug-in's directory and the host's directories behind the path macros.
#pragma once

#include "platform/Types.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <string>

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
};
