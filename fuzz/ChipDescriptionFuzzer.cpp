// A chip description with its sub-descriptions, read through the element tree and the typed elements.
//
// The input's first line names the file that the rest of the input stands for: "chip NAME" for the chip
// description, read for the chip NAME, or "gpio", "ethernet", "dsplog" or "cryp" for that sub-description
// of the small test chip, whose other files stay as the tests have them. The description is first loaded
// from the test chip's own files. A file that the XML reader refuses then fails after one error box and
// leaves what was loaded as it was; any other loads without a box, files each category of its
// Configurations under its name with the root as its parent, and takes the Identity's fileversion as the
// root's key. Whatever loaded, every accessor and default builder answers, and a new project of it saves and
// loads back to the same configuration.
#include "FuzzSupport.h"
#include "ProjectFiles.h"

#include "stm32f7/model/CClock.h"
#include "stm32f7/model/CDspLog.h"
#include "stm32f7/model/CEthernet.h"
#include "stm32f7/model/CFsmc.h"
#include "stm32f7/model/CGpioCtrl.h"
#include "stm32f7/model/CUart.h"

#include <filesystem>
#include <map>
#include <sstream>

namespace {

using boost::property_tree::ptree;

constexpr const char* kTestChip = "TESTCHIP";
// A new project of a chip with more channels than this is not saved: LoadDefaults makes one record per
// channel, and the counts of a description are not bounded.
constexpr int kMostChannels = 64;

enum class Role { Chip, Gpio, Ethernet, DspLog, Cryp };

struct Input {
    Role role = Role::Chip;
    std::string chipName = kTestChip;
    std::string_view file;
};

std::optional<Input> ReadInput(std::string_view text)
{
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view line = text.substr(0, lineEnd);
    Input input;
    input.file = text.substr(lineEnd + 1);
    if (line.substr(0, 5) == "chip ") {
        input.chipName = std::string(line.substr(5));
        return input;
    }
    const std::map<std::string_view, Role> roles {
        { "gpio", Role::Gpio },
        { "ethernet", Role::Ethernet },
        { "dsplog", Role::DspLog },
        { "cryp", Role::Cryp },
    };
    auto role = roles.find(line);
    if (role == roles.end())
        return std::nullopt;
    input.role = role->second;
    return input;
}

const char* FileName(Role role)
{
    switch (role) {
    case Role::Chip:
        return "chip.pavin";
    case Role::Gpio:
        return "GPIO.pavin";
    case Role::Ethernet:
        return "Ethernet.pavin";
    case Role::DspLog:
        return "DispatchTrace.pavin";
    case Role::Cryp:
        return "Cryptographic.pavin";
    }
    return "";
}

// A directory with the test chip's files: the base one for the role Chip (whose input has a name of its own),
// else one for the role whose file the input replaces, so that no input sees the file of another.
std::string TestChipDirectory(Role role)
{
    static const std::map<Role, std::string> directories = [] {
        const std::string model = std::string(TQ6_TEST_DATA_DIR) + "/stm32f7/model/";
        const std::string bundled = std::string(TQ6_DATA_DIR) + "/cfg/STM32F7/";
        std::map<Role, std::string> made;
        for (Role each : { Role::Chip, Role::Gpio, Role::Ethernet, Role::DspLog, Role::Cryp }) {
            const std::string directory = ScratchFile(std::string("chip-") + FileName(each));
            std::filesystem::create_directories(directory);
            for (const char* name : { "TESTCHIP.pavin", "GPIO.pavin", "Ethernet.pavin", "DispatchTrace.pavin" })
                std::filesystem::copy_file(model + name, directory + "/" + name);
            std::filesystem::copy_file(bundled + "Cryptographic.pavin", directory + "/Cryptographic.pavin");
            made[each] = directory;
        }
        return made;
    }();
    return directories.at(role);
}

// What the accessors of a sub-description answer, as text.
std::string SubFacts(const PAVIN::CKOVAPavinSettings& root)
{
    std::ostringstream facts;
    facts << "key " << root.GetKey() << " children " << root.ChildCount() << " parent " << (root.Parent() == &root);
    return facts.str();
}

std::string DriverFacts(const CPU::CKOVADeviceDriver& driver)
{
    return driver.initFunction + " " + std::to_string(driver.scriptFiles.size()) + " "
        + std::to_string(driver.copyFiles.size()) + " " + std::to_string(driver.operations.size());
}

// Everything the description's accessors answer, as text, so that two states compare.
std::string Facts(const CStm32HighMcuSettings& settings)
{
    std::ostringstream facts;
    facts << "chip description " << SubFacts(settings) << "\n";
    const PAVIN::CKOVAPavinChip& chip = settings.Chip();
    facts << "chip " << chip.Name() << " port " << chip.Port() << " flash " << chip.FlashLocation() << " "
          << chip.FlashSize() << " sram " << chip.SramLocation() << " " << chip.SramSize() << " targets "
          << chip.Targets().size() << " linkers " << chip.Linkers().size() << "\n";
    for (const auto& [key, count] : chip.Peripherals())
        facts << "count " << key << " " << count << " " << settings.GetPeripheralCount(key) << "\n";
    for (const std::string& file : settings.ScriptFiles())
        facts << "script " << file << "\n";
    for (const std::string& file : settings.CopyFiles())
        facts << "copy " << file << "\n";
    facts << "usart common " << DriverFacts(settings.GetUartCommonDriver()) << "\n";
    for (int channel = -1; channel <= 8; ++channel)
        facts << "usart " << channel << " " << settings.GetUartIsrList(channel).size() << " "
              << settings.GetUartSemaphoreList(channel).size() << "\n";
    for (const char* name : { "CFG_STM32F_CLOCK_HSI", "CFG_STM32F_CLOCK_LSE", "CFG_STM32F_CLOCK_SYSCLK",
             "CFG_STM32F_CLOCK_HCLK", "CFG_STM32F_CLOCK_PCLK1", "CFG_STM32F_CLOCK_PCLK2", "CFG_STM32F_CLOCK_PLLIN",
             "CFG_STM32F_CLOCK_PLLOUT", "CFG_STM32F_CLOCK_PLL48CK" }) {
        std::int32_t lower = -7;
        std::int32_t upper = -7;
        const bool found = settings.GetClockRange(name, lower, upper);
        FUZZ_CHECK(
            found || (lower == -7 && upper == -7), std::string("a clock range not found set its bounds: ") + name);
        facts << "range " << name << " " << found << " " << lower << " " << upper << "\n";
    }

    const CGpioSettings& gpio = settings.GpioSettings();
    facts << "gpio " << SubFacts(gpio) << " mode " << (gpio.GetPinMode() != nullptr) << " speed "
          << (gpio.GetPinSpeed() != nullptr) << "\n";
    for (int port = -1; port <= 11; ++port) {
        const PAVIN::CKOVAPavinElement* element = gpio.GetPort(port);
        facts << "port " << port << " " << (element ? std::to_string(element->ChildCount()) : "none") << "\n";
    }
    const CEtherSettings& ether = settings.EtherSettings();
    facts << "ethernet " << SubFacts(ether) << "\n";
    for (int channel = -1; channel <= 3; ++channel)
        facts << "ethernet " << channel << " " << DriverFacts(ether.GetDriver(channel)) << " "
              << ether.GetIsrList(channel).size() << " " << ether.GetTaskList(channel).size() << " "
              << ether.GetEventFlagList(channel).size() << " " << ether.GetMailboxList(channel).size() << "\n";
    const CDspLogSettings& dspLog = settings.DspLogSettings();
    facts << "dsplog " << SubFacts(dspLog) << " " << DriverFacts(dspLog.GetDriver()) << " "
          << dspLog.GetNonKnlIsrList().size() << " " << dspLog.GetValue("CFG_OBJSZ_LOG_CORE") << " "
          << dspLog.GetValue("CFG_OBJSZ_LOG_UNIT") << "\n";
    const CCrypSettings& cryp = settings.CrypSettings();
    facts << "cryp " << SubFacts(cryp) << " loaded " << cryp.IsLoaded() << " cryp " << (cryp.GetCryp() != nullptr)
          << " hash " << (cryp.GetHash() != nullptr) << "\n";
    return facts.str();
}

// The default builders, each of which reads its part of the tree through the typed elements.
void RunBuilders(const CStm32HighMcuSettings& settings)
{
    settings.MakeDefaultCore();
    settings.MakeDefaultClock();
    settings.MakeDefaultGpio();
    settings.MakeDefaultFsmcBank();
    for (int channel = -1; channel <= 8; ++channel) {
        settings.MakeDefaultUart(channel);
        settings.MakeDefaultEthernet(channel);
    }
    for (std::int32_t timers : { -1, 0, 1, 4, 14, 1000 })
        settings.MakeDefaultDspLog(timers);
}

bool ChannelsBounded(const CStm32HighMcuSettings& settings)
{
    for (const char* key : { "usart", "ether", "port", "fsmc", "tmr", "cryp" }) {
        if (settings.GetPeripheralCount(key) > kMostChannels)
            return false;
    }
    return true;
}

// The root's key and its categories as the file gives them: the Identity's fileversion, and each Category
// child of Configurations filed under its name with the root as its parent.
void CheckTree(const PAVIN::CKOVAPavinSettings& root, const ptree& tree, bool readsConfigurations)
{
    const auto& [rootTag, rootNode] = tree.front();
    std::string version;
    if (rootTag == "Settings") {
        if (const ptree* identity = FirstNamedChild(rootNode, "Identity"))
            version = identity->get("<xmlattr>.fileversion", std::string());
    }
    FUZZ_CHECK(root.GetKey() == version, "the root's key is \"" + root.GetKey() + "\", not \"" + version + "\"");
    FUZZ_CHECK(root.Parent() == &root, "a loaded root is not its own parent");
    const ptree* configurations = FirstNamedChild(rootNode, "Configurations");
    if (!readsConfigurations || !configurations)
        return;
    for (const auto& [tag, child] : *configurations) {
        if (tag != "Category")
            continue;
        const std::string name = child.get("<xmlattr>.name", std::string());
        const PAVIN::CKOVAPavinElement* element = PAVIN::FindChild(&root, name);
        FUZZ_CHECK(element, "the category \"" + name + "\" is not filed");
        FUZZ_CHECK(element->GetKey() == name, "the category \"" + name + "\" has the key " + element->GetKey());
        FUZZ_CHECK(element->Parent() == &root, "the category \"" + name + "\" has another parent");
    }
}

// The root element's first child of that tag.
const ptree* RootChild(const ptree& tree, const char* tag) { return FirstNamedChild(tree.front().second, tag); }

// Whether a chip description file gets as far as Configurations: it has chips, then Configurations.
bool ReadsConfigurations(const ptree& tree) { return RootChild(tree, "chips") && RootChild(tree, "Configurations"); }

// The chip element read for the chip name, when the file lists it.
void CheckChip(const CStm32HighMcuSettings& settings, const ptree& tree)
{
    const ptree* chips = RootChild(tree, "chips");
    if (!chips)
        return;
    for (const auto& [tag, chip] : *chips) {
        if (tag == "chip" && chip.get("<xmlattr>.name", std::string()) == settings.ChipName()) {
            FUZZ_CHECK(settings.Chip().Name() == settings.ChipName(), "the listed chip is not read");
            return;
        }
    }
}

// The sub-description whose file the role replaces.
const PAVIN::CKOVAPavinSettings& SubDescription(const CStm32HighMcuSettings& settings, Role role)
{
    switch (role) {
    case Role::Gpio:
        return settings.GpioSettings();
    case Role::Ethernet:
        return settings.EtherSettings();
    case Role::DspLog:
        return settings.DspLogSettings();
    case Role::Cryp:
    case Role::Chip:
        break;
    }
    return settings.CrypSettings();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Input> input = ReadInput(InputText(data, size));
    if (!input)
        return -1; // not an input of this target: libFuzzer keeps it out of the corpus
    const std::string directory = TestChipDirectory(input->role);
    const std::string basePath = TestChipDirectory(Role::Chip) + "/TESTCHIP.pavin";
    const std::string fuzzedFile = directory + "/" + FileName(input->role);
    WriteFileBytes(fuzzedFile, input->file);

    CStm32HighMcuSettings settings;
    settings.SetChipName(kTestChip);
    {
        BoxCounter boxes;
        FUZZ_CHECK(settings.Load(basePath) && settings.LoadSubDescriptions(basePath) && boxes.Count() == 0,
            "the test chip does not load: " + boxes.Texts());
    }
    const std::string before = Facts(settings);
    const std::optional<ptree> tree = ReadableXml(input->file);

    BoxCounter boxes;
    if (input->role == Role::Chip) {
        settings.SetChipName(input->chipName);
        const bool loaded = settings.Load(fuzzedFile);
        if (!tree) {
            FUZZ_CHECK(!loaded && boxes.Count() == 1, "a refused file loads or shows " + boxes.Texts());
            FUZZ_CHECK(Facts(settings) == before, "a failed load changed the description");
            return 0;
        }
        FUZZ_CHECK(loaded && boxes.Count() == 0, "a readable file fails or shows " + boxes.Texts());
        CheckTree(settings, *tree, ReadsConfigurations(*tree));
        CheckChip(settings, *tree);
        // Its port text may name any file, a directory too, or none: a box is then no fault.
        settings.LoadSubDescriptions(fuzzedFile);
    } else {
        settings.LoadSubDescriptions(directory + "/TESTCHIP.pavin");
        const PAVIN::CKOVAPavinSettings& sub = SubDescription(settings, input->role);
        if (!tree) {
            FUZZ_CHECK(boxes.Count() == 1, "a refused sub-description shows " + boxes.Texts());
            FUZZ_CHECK(Facts(settings) == before, "a failed load changed the description");
            return 0;
        }
        FUZZ_CHECK(boxes.Count() == 0, "a readable sub-description shows " + boxes.Texts());
        CheckTree(sub, *tree, true);
        if (input->role == Role::Cryp && RootChild(*tree, "Configurations"))
            FUZZ_CHECK(settings.CrypSettings().IsLoaded(), "a crypto description that was read is not loaded");
    }

    Facts(settings); // every accessor answers, whatever was loaded
    RunBuilders(settings);
    if (ChannelsBounded(settings)) {
        std::unique_ptr<CStm32HighMcuConfigs> configs = NewProject(settings);
        CheckLoadsBack(*configs, settings);
    }
    return 0;
}
