#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include "description/CTAVXmlReader.h"
#include "description/XmlNode.h"
#include "platform/MessageBox.h"
#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/model/CoreElement.h"
#include "stm32f7/model/ProjectValue.h"
#include "util/FileContents.h"
#include "util/PathUtilities.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <sstream>

namespace {

using boost::property_tree::ptree;
namespace xml = boost::property_tree::xml_parser;

constexpr const char* kRoot = "Tq6Project";
constexpr const char* kCpu = "CPU";
constexpr int kFileVersion = 301;
constexpr int kPluginVersion = 100;

// An element counts as empty when it has neither attributes nor child elements.
bool IsEmptyElement(const ptree& element) { return element.empty(); }

// The elements of the CPU part that a save writes only as far as the chip's count of their
// peripheral says.
struct DeviceSection {
    const char* element;
    const char* alias; // another name the load reads the same way
    const char* countKey;
    bool emptyCounts; // whether an empty element is read as an entry
};

constexpr DeviceSection kDeviceSections[] = {
    { "USART", nullptr, "usart", true },
    { "GPIO", nullptr, "port", false },
    { "FSMC", "FMC", "fsmc", false },
    { "Ethernet", nullptr, "ether", false },
    { "DSPLOG", nullptr, "tmr", false },
    { "Cryp", nullptr, "cryp", false },
};

// The device sections whose elements the load reads.
std::vector<std::string> DeviceSectionsOf(const ptree& cpu)
{
    std::vector<std::string> sections;
    for (const DeviceSection& section : kDeviceSections) {
        const bool present = std::any_of(cpu.begin(), cpu.end(), [&section](const auto& child) {
            const bool named = child.first == section.element || (section.alias && child.first == section.alias);
            return named && (section.emptyCounts || !IsEmptyElement(child.second));
        });
        if (present)
            sections.emplace_back(section.element);
    }
    return sections;
}

bool ShowWriteError(const std::string& path, const std::string& message)
{
    MessageBox(nullptr, XmlErrorText(path, 0, message).c_str(), nullptr, MB_ICONERROR);
    return false;
}

// Writes the whole file as ReplaceFileContents does, so that a failure leaves the old project as it was and the
// user's links, mode and owner stay.
bool WriteProjectTree(const std::string& path, const ptree& tree)
{
    std::ostringstream text;
    try {
        xml::write_xml(text, tree, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    } catch (const xml::xml_parser_error&) {
        return ShowWriteError(path, "write error");
    }
    if (!text)
        return ShowWriteError(path, "write error");
    const FileReplaceResult result = ReplaceFileContents(NormalizeSeparators(path), text.str());
    if (!result)
        return ShowWriteError(
            path, result.status == FileReplaceResult::Status::CannotOpen ? "cannot open file" : "write error");
    return true;
}

} // namespace

CStm32HighMcuConfigs::CStm32HighMcuConfigs(const CStm32HighMcuSettings& description)
    : m_description(&description)
{
}

CStm32HighMcuConfigs::~CStm32HighMcuConfigs() = default;

int CStm32HighMcuConfigs::PeripheralCount(const char* key) const { return m_description->GetPeripheralCount(key); }

std::uint64_t CStm32HighMcuConfigs::LseFrequency() const
{
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    if (!m_description->GetClockRange("CFG_STM32F_CLOCK_LSE", lower, upper))
        return 0;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(upper));
}

void CStm32HighMcuConfigs::Reset()
{
    core.Reset();
    clock.Reset();
    gpio.Reset();
    uarts.clear();
    fsmc.Reset();
    ethernets.clear();
    cryp.Reset();
    m_projectSections.clear();
}

std::vector<std::string> CStm32HighMcuConfigs::UnwritableSections() const
{
    const auto& counts = m_description->Chip().Peripherals();
    std::vector<std::string> unwritable;
    for (const DeviceSection& section : kDeviceSections) {
        const bool loaded
            = std::find(m_projectSections.begin(), m_projectSections.end(), section.element) != m_projectSections.end();
        if (loaded && counts.find(section.countKey) == counts.end())
            unwritable.emplace_back(section.element); // a chip without the peripheral lists its count as 0
    }
    return unwritable;
}

void CStm32HighMcuConfigs::LoadDefaults(const CStm32HighMcuSettings& description)
{
    m_description = &description;
    core.Assign(description.MakeDefaultCore());
    clock = description.MakeDefaultClock();
    gpio = description.MakeDefaultGpio();
    for (int channel = 0; channel < PeripheralCount("usart"); ++channel)
        uarts.push_back(description.MakeDefaultUart(channel));
    if (PeripheralCount("fsmc") > 0)
        fsmc.banks.fill(description.MakeDefaultFsmcBank());
    for (int channel = 0; channel < PeripheralCount("ether"); ++channel)
        ethernets.push_back(description.MakeDefaultEthernet(channel));
    if (const int timers = PeripheralCount("tmr"); timers > 0)
        dspLog = description.MakeDefaultDspLog(timers);
}

bool CStm32HighMcuConfigs::LoadProject(const char* path, int)
{
    CTAVXmlReader reader(path ? path : "");
    std::string error;
    if (!reader.Read(error))
        return false;
    const ptree* root = PAVIN::FirstChild(reader.Tree(), kRoot);
    if (!root || IsEmptyElement(*root))
        return false;
    const ptree* cpu = PAVIN::FirstChild(*root, kCpu);
    if (!cpu || IsEmptyElement(*cpu))
        return false;

    Reset();
    m_projectSections = DeviceSectionsOf(*cpu);
    const bool read = LoadCpuElement(*cpu);
    FitChannelLists(); // also without a Core, since the pages index the lists by channel
    return read;
}

bool CStm32HighMcuConfigs::LoadCpuElement(const ptree& cpu)
{
    core.Assign(m_description->MakeDefaultCore());
    const ptree* coreElement = PAVIN::FirstChild(cpu, "Core");
    if (!coreElement)
        return false;
    LoadCoreElement(*coreElement, core);
    if (const ptree* clockElement = PAVIN::FirstChild(cpu, "Clock"); clockElement && !IsEmptyElement(*clockElement))
        clock.Load(*clockElement);

    std::size_t port = 0;
    std::size_t bank = 0;
    for (const auto& [name, child] : cpu) {
        if (name == "USART") {
            CUart uart;
            if (!IsEmptyElement(child))
                uart.Load(child);
            uarts.push_back(std::move(uart));
        } else if (IsEmptyElement(child)) {
            continue;
        } else if (name == "GPIO") {
            gpio.Load(child, port++); // a port past K is passed over
        } else if (name == "FSMC" || name == "FMC") {
            fsmc.Load(child, bank++); // a bank past the fourth is passed over
        } else if (name == "Ethernet") {
            CEthernet ethernet;
            ethernet.Load(child);
            ethernets.push_back(std::move(ethernet));
        } else if (name == "DSPLOG") {
            dspLog.Reset();
            dspLog.Load(child);
            dspLog.timerCount = PeripheralCount("tmr");
        } else if (name == "Cryp") {
            cryp.Reset();
            cryp.Load(child);
        }
    }
    return true;
}

void CStm32HighMcuConfigs::FitChannelLists()
{
    const auto uartCount = static_cast<std::size_t>(std::max(0, PeripheralCount("usart")));
    if (uarts.size() > uartCount)
        uarts.resize(uartCount);
    while (uarts.size() < uartCount)
        uarts.push_back(m_description->MakeDefaultUart(static_cast<int>(uarts.size())));

    const auto etherCount = static_cast<std::size_t>(std::max(0, PeripheralCount("ether")));
    if (ethernets.size() > etherCount)
        ethernets.resize(etherCount);
    while (ethernets.size() < etherCount)
        ethernets.push_back(m_description->MakeDefaultEthernet(static_cast<int>(ethernets.size())));
}

bool CStm32HighMcuConfigs::SaveProjectNative(const char* path, int) { return SaveProject(path, Format::Native); }

bool CStm32HighMcuConfigs::SaveProjectXml(const char* path, int) { return SaveProject(path, Format::Xml); }

bool CStm32HighMcuConfigs::SaveProject(const char* path, Format format)
{
    if (!UnwritableSections().empty())
        return false;
    const std::string fileName = path ? path : "";
    CTAVXmlReader reader(fileName);
    std::string error;
    if (!reader.Read(error))
        return false;
    ptree tree;
    reader.TakeTree(tree);
    auto root = std::find_if(tree.begin(), tree.end(), [](const auto& child) { return child.first == kRoot; });
    if (root == tree.end())
        return false;
    if (format == Format::Native && PeripheralCount("ether") > 0) {
        const std::uint64_t lse = LseFrequency();
        for (CEthernet& ethernet : ethernets)
            ethernet.CalculateMcoOutputs(clock, lse);
    }
    AppendCpuElement(root->second);
    return WriteProjectTree(fileName, tree);
}

void CStm32HighMcuConfigs::AppendCpuElement(ptree& root) const
{
    ptree& cpu = AddChildElement(root, kCpu);
    AddAttribute(cpu, "fileversion", std::to_string(kFileVersion));
    AddAttribute(cpu, "pluginversion", std::to_string(kPluginVersion));

    ptree& chip = AddChildElement(cpu, "chip");
    AddAttribute(chip, "vendor", m_projectChip.vendor);
    AddAttribute(chip, "name", m_projectChip.name);
    AddAttribute(chip, "target", m_projectChip.target);

    SaveCoreElement(cpu, core);
    clock.Save(cpu);
    for (std::size_t index = 0; index < uarts.size(); ++index) {
        ptree& element = AddChildElement(cpu, "USART");
        AddAttribute(element, "name", "USART" + std::to_string(index + 1));
        uarts[index].Save(element);
    }
    const auto ports = static_cast<std::size_t>(std::max(0, PeripheralCount("port")));
    for (std::size_t port = 0; port < std::min(ports, CGpioCtrl::kPortCount); ++port)
        gpio.Save(cpu, port);
    if (PeripheralCount("fsmc") > 0) {
        for (std::size_t bank = 0; bank < CFsmc::kBankCount; ++bank) {
            ptree& element = AddChildElement(cpu, "FSMC");
            AddAttribute(element, "name", "BANK1-" + std::to_string(bank + 1));
            fsmc.Save(element, bank);
        }
    }
    if (PeripheralCount("ether") > 0) {
        for (const CEthernet& ethernet : ethernets)
            ethernet.Save(AddChildElement(cpu, "Ethernet"));
    }
    if (PeripheralCount("tmr") > 0) {
        ptree& element = AddChildElement(cpu, "DSPLOG");
        AddAttribute(element, "name", dspLog.name);
        AddAttribute(element, "enable", BooleanText(dspLog.use));
        AddChildText(element, "CFG_STM32F_DSPLOG_STA", BooleanText(dspLog.sta));
        AddChildText(element, "CFG_STM32F_DSPLOG_TMR", std::to_string(dspLog.tmr));
        AddChildText(element, "CFG_STM32F_DSPLOG_MODE", std::to_string(dspLog.mode));
        AddChildText(element, "CFG_STM32F_DSPLOG_CNT", std::to_string(dspLog.cnt));
    }
    if (PeripheralCount("cryp") > 0)
        cryp.Save(AddChildElement(cpu, "Cryp"));
}
