// The CRYP/HASH provider: the units' settings and, from the crypto description once it has been
// read, their drivers and the IDs of their kernel objects.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/description/CPavinCryp.h"
#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

#include <string_view>
#include <vector>

namespace {

struct CrypSource {
    const CCryp& units;
    const CCrypSettings& description;

    const PAVIN::CPavinCryp* Cryp() const { return description.IsLoaded() ? description.GetCryp() : nullptr; }
    const PAVIN::CPavinCryp* Hash() const { return description.IsLoaded() ? description.GetHash() : nullptr; }
};

using Answer = const ParamAnswer&;
using Source = const CrypSource&;

bool AnswerInit(Answer a, const PAVIN::CPavinCryp* unit) { return a.Text(unit ? unit->Driver().initFunction : ""); }

// The ID of the unit's first record of the list; the ID of a new record when there is none.
template <typename Record>
bool AnswerFirstId(
    Answer a, const PAVIN::CPavinCryp* unit, const std::vector<Record>& (PAVIN::CPavinCryp::*list)() const)
{
    if (unit && !(unit->*list)().empty())
        return a.Text((unit->*list)().front().id.View());
    return a.Text(Record().id.View());
}

const ParamRow<CrypSource> kCrypRows[] = {
    { "CFG_STM32F_CRYP_USE", nullptr, [](Source s, Answer a) { return a.Flag(s.units.crypUse); } },
    { "CFG_STM32F_HASH_USE", nullptr, [](Source s, Answer a) { return a.Flag(s.units.hashUse); } },
    { "CFG_STM32F_CRYP_INTLVL", nullptr, [](Source s, Answer a) { return a.Integer(s.units.crypIntlvl); } },
    { "CFG_STM32F_HASH_INTLVL", nullptr, [](Source s, Answer a) { return a.Integer(s.units.hashIntlvl); } },
    { "CFG_STM32F_CRYP_INIT", nullptr, [](Source s, Answer a) { return AnswerInit(a, s.Cryp()); } },
    { "CFG_STM32F_HASH_INIT", nullptr, [](Source s, Answer a) { return AnswerInit(a, s.Hash()); } },
    { "CFG_STM32F_CRYP_DTQID", nullptr,
        [](Source s, Answer a) { return AnswerFirstId(a, s.Cryp(), &PAVIN::CPavinCryp::DataQueues); } },
    { "CFG_STM32F_HASH_FLGID", nullptr,
        [](Source s, Answer a) { return AnswerFirstId(a, s.Hash(), &PAVIN::CPavinCryp::EventFlags); } },
    { "CFG_STM32F_HASH_MPFID", nullptr,
        [](Source s, Answer a) { return AnswerFirstId(a, s.Hash(), &PAVIN::CPavinCryp::FixedMemPools); } },
};

} // namespace

const ParamProvider kCrypParams { ParamRowNamesOf<kCrypRows>, &CStm32HighMcuDocument::GetCrypParam };

bool CStm32HighMcuDocument::GetCrypParam(std::size_t row, std::int32_t, const ParamAnswer& answer)
{
    return AnswerRow(kCrypRows, row, CrypSource { m_configs.cryp, m_settings.CrypSettings() }, answer);
}
