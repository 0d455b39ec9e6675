// BenchDocument: the chip's document linked into the benchmark, on a host that answers nothing. It gives
// the floors what the plug-in reads and runs (the description files, the generation scripts), writes the
// project with every device used that the end-to-end figures open, and serves the script functions of the
// parameter figure.
#pragma once

#include "stm32f7/document/CStm32HighMcuDocument.h"

#include <string>
#include <vector>

class BenchDocument {
public:
    // Loads the chip's description as a new project does, from the chip file below the plug-in
    // directory; throws std::runtime_error when it cannot.
    BenchDocument(const std::string& pluginDirectory, const std::string& chip);

    CStm32HighMcuDocument& Document() { return m_document; }

    // The files a new project of the chip reads: the chip description, then its sub-descriptions.
    const std::vector<std::string>& DescriptionFiles() const { return m_descriptionFiles; }
    // Switches on the SysTick, every USART channel (with a device id), FSMC bank, Ethernet channel, the
    // dispatch trace and, where the chip has them, CRYP and HASH.
    void UseEveryDevice();
    // Writes the host's part of a project file, then the document's CPU part into it; throws on failure.
    void SaveProject(const std::string& path);
    // The script lists that generation runs for the configuration, in its order, each list in a Lua state
    // of its own; the scripts as paths below the plug-in directory.
    std::vector<std::vector<std::string>> ScriptLists();

private:
    std::string m_pluginDirectory;
    std::string m_chip;
    std::vector<std::string> m_descriptionFiles;
    CStm32HighMcuDocument m_document;
};

// The host's part of a project file, as tq6host writes it before the plug-in adds its CPU part.
void WriteHostPart(const std::string& path);
