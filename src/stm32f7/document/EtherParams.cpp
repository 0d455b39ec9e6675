// The Ethernet provider: the channels of the configuration, the operations of their drivers and the
// switch of every channel; the index is the channel, 0 for Ethernet0. A channel past the list
// answers as a reset record does.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

namespace {

struct EtherSource {
    CStm32HighMcuDocument& document;
    const CEthernet& channel;
    std::int32_t index;

    const CEtherSettings& Description() const { return document.Settings().EtherSettings(); }
};

using Answer = const ParamAnswer&;
using Source = const EtherSource&;

template <std::int32_t CEthernet::*Member> bool AnswerField(Source s, Answer a) { return a.Integer(s.channel.*Member); }

// The operation (index & 0xFFFF) of the driver of the channel element (index >> 16); unanswered
// past the driver's list.
bool AnswerOperation(Source s, Answer a)
{
    const CPU::CKOVADeviceDriver driver = s.Description().GetDriver(s.index >> 16);
    const auto entry = static_cast<std::size_t>(s.index & 0xFFFF);
    return entry < driver.operations.size() && a.Text(driver.operations[entry]);
}

// A set switches every channel and announces or withdraws its objects; a used channel filters as
// the network stack needs when it runs IPv6. A query of the name is answered and changes nothing.
bool AnswerSetUse(Source s, Answer a)
{
    if (a.IsQuery())
        return true;
    if (!a.IsSet())
        return false;
    const bool use = a.Value() != 0;
    std::vector<CEthernet>& channels = s.document.Configs().ethernets;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i].use = use;
        s.document.RegisterEtherObjects(static_cast<int>(i), use);
        if (use && s.document.IsNetStackIpv6Used())
            channels[i].filtermode = 2;
    }
    return true;
}

const ParamRow<EtherSource> kEtherRows[] = {
    { "CFG_PERIPH_ETHER", nullptr, [](Source s, Answer a) { return a.Count(s.document.Configs().ethernets.size()); } },
    { "CFG_PERIPH_ETHER_USE", "CFG_STM32F_ETHER_USE", [](Source s, Answer a) { return a.Flag(s.channel.use); } },
    { "CFG_PERIPH_ETHER_NAME", nullptr, [](Source s, Answer a) { return a.Text(s.channel.name); } },
    { "CFG_PERIPH_ETHER_OPS_COUNT", nullptr,
        [](Source s, Answer a) { return a.Count(s.Description().GetDriver(s.index).operations.size()); } },
    { "CFG_PERIPH_ETHER_OPS_FUNC", nullptr, AnswerOperation },
    { "CFG_PERIPH_ETHER_VLAN", nullptr, [](Source, Answer a) { return a.Integer(0); } },
    { "CFG_STM32F_ETHER_INTLVL", nullptr, AnswerField<&CEthernet::intlvl> },
    { "CFG_STM32F_ETHER_PHYID", nullptr, AnswerField<&CEthernet::phyid> },
    { "CFG_STM32F_ETHER_MII", nullptr, AnswerField<&CEthernet::mii> },
    { "CFG_STM32F_ETHER_PHYMODE", nullptr, AnswerField<&CEthernet::phymode> },
    { "CFG_STM32F_ETHER_FILTERMODE", nullptr, AnswerField<&CEthernet::filtermode> },
    { "CFG_STM32F_ETHER_CHECKSUM", nullptr, AnswerField<&CEthernet::checksum> },
    { "CFG_STM32F_ETHER_TXBUFFER", nullptr, AnswerField<&CEthernet::txbuffer> },
    { "CFG_STM32F_ETHER_CLKSRC", nullptr, AnswerField<&CEthernet::clksrc> },
    { "CFG_STM32F_ETHER_MCO1SRC", nullptr, AnswerField<&CEthernet::mco1src> },
    { "CFG_STM32F_ETHER_MCO1PRE", nullptr, AnswerField<&CEthernet::mco1pre> },
    { "CFG_STM32F_ETHER_MCO2SRC", nullptr, AnswerField<&CEthernet::mco2src> },
    { "CFG_STM32F_ETHER_MCO2PRE", nullptr, AnswerField<&CEthernet::mco2pre> },
    { "CFG_STM32F_ETHER_RXBUFFER", "CFG_PERIPH_ETHER_RXBUFFER", AnswerField<&CEthernet::rxbuffer> },
    { "CFG_STM32F_ETHER_MCO1OUT", nullptr, [](Source s, Answer a) { return a.Frequency(s.channel.mco1Output); } },
    { "CFG_STM32F_ETHER_MCO2OUT", nullptr, [](Source s, Answer a) { return a.Frequency(s.channel.mco2Output); } },
    { "CFG_PERIPH_ETHER_SET_USE", nullptr, AnswerSetUse },
    { "CFG_PERIPH_ETHER_SNMP_USE", nullptr,
        [](Source s, Answer a) { return a.IsQuery() && a.Flag(s.document.IsNetStackSnmpUsed()); } },
};

} // namespace

const ParamProvider kEtherParams { ParamRowNamesOf<kEtherRows>, &CStm32HighMcuDocument::GetEtherParam };

bool CStm32HighMcuDocument::GetEtherParam(std::size_t row, std::int32_t index, const ParamAnswer& answer)
{
    // A copy: the setter changes the channels while the answer is made.
    const CEthernet channel = index >= 0 && static_cast<std::size_t>(index) < m_configs.ethernets.size()
        ? m_configs.ethernets[static_cast<std::size_t>(index)]
        : CEthernet();
    return AnswerRow(kEtherRows, row, EtherSource { *this, channel, index }, answer);
}
