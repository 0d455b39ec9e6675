#include "stm32f7/description/CStm32HighMcuSettings.h"

#include "description/CKOVAPavinCortexM.h"
#include "description/CKOVAPavinRange.h"
#include "description/CKOVAPavinUart.h"
#include "description/CKOVAPavinUartCommon.h"
#include "description/XmlNode.h"
#include "stm32f7/description/CPavinFsmc.h"
#include "stm32f7/description/ConfigurationsReading.h"
#include "stm32f7/description/Frequency.h"
#include "util/PathUtilities.h"

#include <boost/property_tree/ptree.hpp>

#include <new>

#include <sys/stat.h>

namespace {

std::unique_ptr<PAVIN::CKOVAPavinElement> ChipCategoryClass(const std::string& name)
{
    if (name == "Core")
        return std::make_unique<PAVIN::CKOVAPavinCortexM>();
    if (name == "USART-COMMON")
        return std::make_unique<PAVIN::CKOVAPavinUartCommon>();
    if (PAVIN::StartsWith(name, "USART"))
        return std::make_unique<PAVIN::CKOVAPavinUart>();
    if (name == "FSMC")
        return std::make_unique<PAVIN::CPavinFsmc>();
    return nullptr;
}

const PAVIN::CKOVAPavinUart* FindUart(const CStm32HighMcuSettings& settings, int channel)
{
    // Widened, so that the largest channel number does not overflow.
    return PAVIN::FindChildOfClass<PAVIN::CKOVAPavinUart>(
        &settings, "USART" + std::to_string(static_cast<long long>(channel) + 1));
}

bool PathExists(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace

int CStm32HighMcuSettings::GetPeripheralCount(const std::string& key) const { return m_chip.PeripheralCount(key); }

CPU::CKOVADeviceDriver CStm32HighMcuSettings::GetUartCommonDriver() const
{
    return PAVIN::CopyOrEmpty(PAVIN::FindChildOfClass<PAVIN::CKOVAPavinUartCommon>(this, "USART-COMMON"),
        &PAVIN::CKOVAPavinUartCommon::Driver);
}

std::vector<Kernel::Balvony::CKOVAIsr> CStm32HighMcuSettings::GetUartIsrList(int channel) const
{
    return PAVIN::CopyOrEmpty(FindUart(*this, channel), &PAVIN::CKOVAPavinUart::Isrs);
}

std::vector<Kernel::Balvony::CKOVASemaphore> CStm32HighMcuSettings::GetUartSemaphoreList(int channel) const
{
    return PAVIN::CopyOrEmpty(FindUart(*this, channel), &PAVIN::CKOVAPavinUart::Semaphores);
}

bool CStm32HighMcuSettings::GetClockRange(const std::string& name, std::int32_t& lower, std::int32_t& upper) const
{
    const PAVIN::CKOVAPavinElement* element = PAVIN::FindNestedChild(this, "Clock", name);
    const PAVIN::CKOVAPavinRange* range = element ? element->AsRange() : nullptr;
    if (!range)
        return false;
    lower = range->Lower();
    upper = range->Upper();
    return true;
}

std::optional<std::uint64_t> CStm32HighMcuSettings::ClockUpperBound(const std::string& name) const
{
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    if (!GetClockRange(name, lower, upper))
        return std::nullopt;
    return SignWidened(upper);
}

void CStm32HighMcuSettings::Clear()
{
    CKOVAPavinSettings::Clear();
    m_chip.Reset();
    m_scriptFiles.clear();
    m_copyFiles.clear();
    m_gpio.Clear();
    m_ether.Clear();
    m_dspLog.Clear();
    m_cryp.Unload();
}

void CStm32HighMcuSettings::Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent)
{
    CKOVAPavinSettings::Parse(node, parent);
    try {
        m_chip.Clear();
        const boost::property_tree::ptree* chips = PAVIN::FirstChild(node, "chips");
        if (!chips)
            return;
        if (!SelectChip(m_chipName, *chips))
            PAVIN::SetChipDefaults(m_chip);
        if (!PAVIN::ReadConfigurations(*this, node, ChipCategoryClass))
            return;
        m_scriptFiles.clear();
        m_copyFiles.clear();
        const boost::property_tree::ptree* generation = PAVIN::FirstChild(node, "SourceGeneration");
        if (!generation)
            return;
        for (const auto& [tag, child] : *generation) {
            if (tag == "ScriptFiles")
                CPU::ReadFileList(m_scriptFiles, child);
            else if (tag == "CopyFiles")
                CPU::ReadFileList(m_copyFiles, child);
        }
    } catch (...) { // a failed read keeps what was read so far
    }
}

bool CStm32HighMcuSettings::SelectChip(const std::string& chipName, const boost::property_tree::ptree& chips)
{
    for (const auto& [tag, child] : chips) {
        if (tag == "chip" && PAVIN::AttributeText(child, "name") == chipName) {
            m_chip.Parse(child, this);
            return true;
        }
    }
    return false;
}

bool CStm32HighMcuSettings::LoadSubDescriptions(const std::string& path)
{
    try {
        const std::string directory = GetParentPath(path);
        bool result = false;
        if (GetPeripheralCount("port") > 0)
            result = m_gpio.Load(JoinRelativePath(directory, m_chip.Port()));
        struct SubDescription {
            const char* key;
            const char* file;
            PAVIN::CKOVAPavinSettings& settings;
        };
        SubDescription optional[] = {
            { "ether", "Ethernet.pavin", m_ether },
            { "tmr", "DispatchTrace.pavin", m_dspLog },
            { "cryp", "Cryptographic.pavin", m_cryp },
        };
        for (SubDescription& sub : optional) {
            const std::string file = JoinRelativePath(directory, sub.file);
            if (GetPeripheralCount(sub.key) > 0 && PathExists(file))
                result = sub.settings.Load(file);
        }
        return result;
    } catch (const std::bad_alloc&) { // the sub-descriptions loaded so far stay, each whole
        return false;
    }
}
