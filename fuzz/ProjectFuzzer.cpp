// A project file opened for each bundled chip, after its description and the defaults of a new project, as
// the document opens one. A file that the XML reader refuses fails after its one error box, and one without
// a non-empty CPU element in its Tq6Project root fails without a box, both leaving the configuration as it
// was; a CPU element without Core fails after the reset, with the description's core and channels; any other
// loads, and what it loaded saves and loads back to the same configuration.
#include "FuzzSupport.h"
#include "ProjectFiles.h"

#include "stm32f7/description/ChipList.h"

#include <vector>

namespace {

struct BundledChip {
    std::string name;
    std::unique_ptr<CStm32HighMcuSettings> description;
    std::string newProject; // what a new project saves
    std::string coreOnly; // what the reset with the description's core and its channels saves
};

std::vector<BundledChip> LoadBundledChips()
{
    const std::string directory = std::string(TQ6_DATA_DIR) + "/cfg/STM32F7/";
    ChipList list;
    std::string error;
    FUZZ_CHECK(LoadChipList(directory + "STM32F7Chips.xml", list, error), "the bundled chip file: " + error);
    std::vector<BundledChip> chips;
    for (const ChipEntry& entry : list.chips) {
        BundledChip chip { entry.name, std::make_unique<CStm32HighMcuSettings>(), {}, {} };
        chip.description->SetChipName(entry.name);
        const std::string path = directory + entry.pavinFile;
        BoxCounter boxes;
        FUZZ_CHECK(chip.description->Load(path) && chip.description->LoadSubDescriptions(path) && boxes.Count() == 0,
            "the bundled description of " + entry.name + " does not load: " + boxes.Texts());
        std::unique_ptr<CStm32HighMcuConfigs> configs = NewProject(*chip.description);
        chip.newProject = SavedBytes(*configs, ScratchFile("new.qpx"));
        // The reset with the description's core, and one record of the description's per channel of the chip.
        configs->Reset();
        configs->core.Assign(chip.description->MakeDefaultCore());
        for (int channel = 0; channel < chip.description->GetPeripheralCount("usart"); ++channel)
            configs->uarts.push_back(chip.description->MakeDefaultUart(channel));
        for (int channel = 0; channel < chip.description->GetPeripheralCount("ether"); ++channel)
            configs->ethernets.push_back(chip.description->MakeDefaultEthernet(channel));
        chip.coreOnly = SavedBytes(*configs, ScratchFile("core.qpx"));
        chips.push_back(std::move(chip));
    }
    FUZZ_CHECK(!chips.empty(), "the bundled chip file lists no chip");
    return chips;
}

enum class Expected { Refused, NoCpu, NoCore, Loads };

// What the file is by the rules of the project file, read with the description model's reader.
Expected Classify(std::string_view bytes)
{
    const std::optional<boost::property_tree::ptree> tree = ReadableXml(bytes);
    if (!tree)
        return Expected::Refused;
    const boost::property_tree::ptree* root = FirstNamedChild(*tree, "Tq6Project");
    const boost::property_tree::ptree* cpu = root ? FirstNamedChild(*root, "CPU") : nullptr;
    if (!cpu || cpu->empty())
        return Expected::NoCpu;
    return FirstNamedChild(*cpu, "Core") ? Expected::Loads : Expected::NoCore;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<BundledChip> chips = LoadBundledChips();
    static const std::string path = ScratchFile("project.qpx");
    static const std::string check = ScratchFile("check.qpx");
    const std::string_view bytes = InputText(data, size);
    WriteFileBytes(path, bytes);
    const Expected expected = Classify(bytes);

    for (const BundledChip& chip : chips) {
        std::unique_ptr<CStm32HighMcuConfigs> configs = NewProject(*chip.description);
        bool loaded = false;
        std::size_t boxCount = 0;
        std::string boxTexts;
        {
            BoxCounter boxes;
            loaded = configs->LoadProject(path.c_str(), 0);
            boxCount = boxes.Count();
            boxTexts = boxes.Texts();
        }
        const std::string on = " on " + chip.name;
        FUZZ_CHECK(loaded == (expected == Expected::Loads), (loaded ? "loads" : "fails") + on);
        FUZZ_CHECK(boxCount == (expected == Expected::Refused ? 1u : 0u), "the load shows " + boxTexts + on);
        switch (expected) {
        case Expected::Refused:
        case Expected::NoCpu:
            FUZZ_CHECK(SavedBytes(*configs, check) == chip.newProject, "a failed load changed the configuration" + on);
            break;
        case Expected::NoCore:
            FUZZ_CHECK(SavedBytes(*configs, check) == chip.coreOnly, "a load without Core leaves another state" + on);
            break;
        case Expected::Loads:
            CheckLoadsBack(*configs, *chip.description);
            break;
        }
    }
    // The file that was opened is never written.
    FUZZ_CHECK(ReadFileBytes(path) == bytes, "opening the project changed its file");
    return 0;
}
