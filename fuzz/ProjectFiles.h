// Projects in the fuzz targets: a new project of a chip description, the bytes that a save of a
// configuration writes into a fresh project file, and the check that a saved project loads back to the
// same configuration.
#pragma once

#include "FuzzSupport.h"

#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <memory>
#include <string>

// The file that the host writes before it asks the plug-in to save.
inline constexpr const char* kFreshProject = "<Tq6Project>\n  <Host name=\"host\" version=\"1\"/>\n</Tq6Project>\n";

inline const ProjectChip kProjectChip { "STMicroelectronics", "FUZZCHIP", "-" };

// The configuration of a new project, as the document makes it: reset, then the description's defaults.
inline std::unique_ptr<CStm32HighMcuConfigs> NewProject(const CStm32HighMcuSettings& description)
{
    auto configs = std::make_unique<CStm32HighMcuConfigs>(description);
    configs->SetProjectChip(kProjectChip);
    configs->Reset();
    configs->LoadDefaults(description);
    return configs;
}

enum class Format { Native, Xml };

// What a save of the configuration writes into a fresh project file at the path.
inline std::string SavedBytes(CStm32HighMcuConfigs& configs, const std::string& path, Format format = Format::Native)
{
    BoxCounter boxes;
    WriteFileBytes(path, kFreshProject);
    const bool saved = format == Format::Native ? configs.SaveProjectNative(path.c_str(), 0)
                                                : configs.SaveProjectXml(path.c_str(), 0);
    FUZZ_CHECK(saved && boxes.Count() == 0, "a save into a fresh project file fails: " + boxes.Texts());
    return ReadFileBytes(path);
}

// The configuration saves the same in both forms, its save loads into a new project of the description, and
// that saves the same bytes again. A configuration loaded with sections that the chip does not list refuses
// to save, without a box, and leaves the file as it was.
inline void CheckLoadsBack(CStm32HighMcuConfigs& configs, const CStm32HighMcuSettings& description)
{
    static const std::string first = ScratchFile("saved.qpx");
    static const std::string second = ScratchFile("saved-again.xml");
    if (!configs.UnwritableSections().empty()) {
        BoxCounter boxes;
        WriteFileBytes(first, kFreshProject);
        FUZZ_CHECK(!configs.SaveProjectNative(first.c_str(), 0) && !configs.SaveProjectXml(first.c_str(), 0)
                && boxes.Count() == 0,
            "a configuration with unwritable sections saves, or shows " + boxes.Texts());
        FUZZ_CHECK(ReadFileBytes(first) == kFreshProject, "a refused save changed the file");
        return;
    }
    const std::string saved = SavedBytes(configs, second, Format::Xml);
    FUZZ_CHECK(SavedBytes(configs, first) == saved, "the native save writes other bytes than the XML one");
    std::unique_ptr<CStm32HighMcuConfigs> loaded = NewProject(description);
    {
        BoxCounter boxes;
        FUZZ_CHECK(loaded->LoadProject(first.c_str(), 0), "a saved project does not load: " + boxes.Texts());
        FUZZ_CHECK(boxes.Count() == 0, "loading a saved project shows " + boxes.Texts());
    }
    FUZZ_CHECK(SavedBytes(*loaded, second) == saved, "a saved project loads back to another configuration");
}
