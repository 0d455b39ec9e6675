#include "stm32f7/model/CEthernet.h"

#include "description/CKOVAPavinEther.h"
#include "stm32f7/description/CEtherSettings.h"
#include "stm32f7/model/CClock.h"
#include "stm32f7/model/ControlDefaults.h"
#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

namespace {

enum class Source { Check, Spin, Combo };

// A channel setting as the description gives its default.
struct DescribedSetting {
    const char* symbol;
    const char* control;
    Source source;
    std::int32_t CEthernet::*field; // null for the use flag
};

constexpr DescribedSetting kDescribed[] = {
    { "CFG_ETHER_USE", "IDC_CHK_USE", Source::Check, nullptr },
    { "CFG_INTLVL", "IDC_ED_INTLVL", Source::Spin, &CEthernet::intlvl },
    { "CFG_PHYID", "IDC_ED_PHYID", Source::Spin, &CEthernet::phyid },
    { "CFG_MII", "IDC_CB_MII", Source::Combo, &CEthernet::mii },
    { "CFG_PHYMODE", "IDC_CB_PHY_MODE", Source::Combo, &CEthernet::phymode },
    { "CFG_FILTERMODE", "IDC_CB_FILTER_MODE", Source::Combo, &CEthernet::filtermode },
    { "CFG_CHECKSUM", "IDC_CB_CHECKSUM", Source::Combo, &CEthernet::checksum },
    { "CFG_TXBUFFER", "IDC_ED_TX_BUFFER", Source::Spin, &CEthernet::txbuffer },
    { "CFG_RXBUFFER", "IDC_ED_RX_BUFFER", Source::Spin, &CEthernet::rxbuffer },
    { "CFG_MCO1SRC", "IDC_CMB_MCO1SRC", Source::Combo, &CEthernet::mco1src },
    { "CFG_MCO1PRE", "IDC_CMB_MCO1PRE", Source::Combo, &CEthernet::mco1pre },
    { "CFG_MCO2SRC", "IDC_CMB_MCO2SRC", Source::Combo, &CEthernet::mco2src },
    { "CFG_MCO2PRE", "IDC_CMB_MCO2PRE", Source::Combo, &CEthernet::mco2pre },
};

// The channel settings in the project file, in the order they are written.
constexpr StoredInteger<CEthernet> kStored[] = {
    { "CFG_STM32F_ETHER_INTLVL", &CEthernet::intlvl, 240 },
    { "CFG_STM32F_ETHER_PHYID", &CEthernet::phyid, 1 },
    { "CFG_STM32F_ETHER_MII", &CEthernet::mii, 0 },
    { "CFG_STM32F_ETHER_CLKSRC", &CEthernet::clksrc, 1 },
    { "CFG_STM32F_ETHER_MCO1SRC", &CEthernet::mco1src, 0 },
    { "CFG_STM32F_ETHER_MCO1PRE", &CEthernet::mco1pre, 1 },
    { "CFG_STM32F_ETHER_MCO2SRC", &CEthernet::mco2src, 0 },
    { "CFG_STM32F_ETHER_MCO2PRE", &CEthernet::mco2pre, 1 },
    { "CFG_STM32F_ETHER_PHYMODE", &CEthernet::phymode, 0 },
    { "CFG_STM32F_ETHER_FILTERMODE", &CEthernet::filtermode, 0 },
    { "CFG_STM32F_ETHER_CHECKSUM", &CEthernet::checksum, 3 },
    { "CFG_STM32F_ETHER_TXBUFFER", &CEthernet::txbuffer, 2 },
    { "CFG_STM32F_ETHER_RXBUFFER", &CEthernet::rxbuffer, 4 },
};

} // namespace

CEthernet CEthernet::LoadDefaults(const CEtherSettings& etherDescription, int index)
{
    CEthernet channel;
    channel.name = "Ethernet" + std::to_string(index);
    const auto* category = dynamic_cast<const PAVIN::CKOVAPavinEther*>(etherDescription.Child(channel.name));
    if (!category)
        return channel;
    for (const DescribedSetting& setting : kDescribed) {
        const PAVIN::CKOVAPavinElement* control = PAVIN::FindNestedChild(category, setting.symbol, setting.control);
        switch (setting.source) {
        case Source::Check:
            TakeValue(channel.use, CheckedState(control));
            break;
        case Source::Spin:
            TakeValue(channel.*setting.field, SpinPosition(control));
            break;
        case Source::Combo:
            TakeValue(channel.*setting.field, SelectedItemData(control));
            break;
        }
    }
    if (const PAVIN::CKOVAPavinElement* clockSource = category->Child("CFG_CLKSRC"))
        channel.clksrc
            = RadioGroupValue(clockSource, { "IDC_RD_CLKSRC_EXT", "IDC_RD_CLKSRC_MCO1", "IDC_RD_CLKSRC_MCO2" });
    return channel;
}

void CEthernet::Reset() { *this = CEthernet(); }

std::uint64_t CEthernet::Mco1SourceFrequency(
    std::int32_t source, std::uint64_t hsi, std::uint64_t lse, const CClock& clock)
{
    switch (source) {
    case 0:
        return hsi;
    case 1:
        return lse;
    case 2:
        return clock.hse;
    case 3:
        return clock.pllOutput;
    default:
        return 0;
    }
}

std::uint64_t CEthernet::Mco2SourceFrequency(std::int32_t source, const CClock& clock)
{
    switch (source) {
    case 0:
        return clock.sysclk;
    case 2:
        return clock.hse;
    case 3:
        return clock.pllOutput;
    default:
        return 0;
    }
}

void CEthernet::CalculateMcoOutputs(const CClock& clock, std::uint64_t lse)
{
    mco1Output = DivideFrequency(Mco1SourceFrequency(mco1src, clock.hsi, lse, clock), mco1pre);
    mco2Output = DivideFrequency(Mco2SourceFrequency(mco2src, clock), mco2pre);
}

void CEthernet::Load(const boost::property_tree::ptree& element)
{
    name = TextOr(AttributeValue(element, "name"), "Ethernet0");
    use = BooleanOr(AttributeValue(element, "enable"), false);
    LoadIntegers(element, kStored, *this);
}

void CEthernet::Save(boost::property_tree::ptree& element) const
{
    AddAttribute(element, "name", name);
    AddAttribute(element, "enable", BooleanText(use));
    SaveIntegers(element, kStored, *this);
}
