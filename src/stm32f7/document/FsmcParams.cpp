// The FSMC provider: the four banks of the configuration; the index is the bank, 0 to 3.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

#include <type_traits>

namespace {

struct FsmcSource {
    const CStm32HighMcuConfigs& configs;
    std::int32_t index;

    // The bank of the index; null past the fourth.
    const FsmcBank* Bank() const
    {
        return index >= 0 && static_cast<std::size_t>(index) < CFsmc::kBankCount
            ? &configs.fsmc.banks[static_cast<std::size_t>(index)]
            : nullptr;
    }
};

using Answer = const ParamAnswer&;
using Source = const FsmcSource&;

template <typename Field, Field FsmcBank::*Member> bool AnswerField(Source s, Answer a)
{
    const FsmcBank* bank = s.Bank();
    if (!bank)
        return false;
    if constexpr (std::is_same_v<Field, bool>)
        return a.Flag(bank->*Member);
    else
        return a.Integer(bank->*Member);
}

const ParamRow<FsmcSource> kFsmcRows[] = {
    { "CFG_STM32F_FSMC_EXIST", nullptr,
        [](Source s, Answer a) { return a.Integer(s.configs.PeripheralCount("fsmc")); } },
    { "CFG_STM32F_FSMC_USE", nullptr, AnswerField<bool, &FsmcBank::use> },
    { "CFG_STM32F_FSMC_ACCMOD", nullptr, AnswerField<std::int32_t, &FsmcBank::accmod> },
    { "CFG_STM32F_FSMC_WAIT", nullptr, AnswerField<std::int32_t, &FsmcBank::wait> },
    { "CFG_STM32F_FSMC_MWID", nullptr, AnswerField<std::int32_t, &FsmcBank::mwid> },
    { "CFG_STM32F_FSMC_MTYP", nullptr, AnswerField<std::int32_t, &FsmcBank::mtyp> },
    { "CFG_STM32F_FSMC_FACCEN", nullptr, AnswerField<std::int32_t, &FsmcBank::faccen> },
    { "CFG_STM32F_FSMC_ADDSET", nullptr, AnswerField<std::int32_t, &FsmcBank::addset> },
    { "CFG_STM32F_FSMC_DATAST", nullptr, AnswerField<std::int32_t, &FsmcBank::datast> },
    { "CFG_STM32F_FSMC_ADDHLD", nullptr, AnswerField<std::int32_t, &FsmcBank::addhld> },
    { "CFG_STM32F_FSMC_BUSTURN", nullptr, AnswerField<std::int32_t, &FsmcBank::busturn> },
    { "CFG_STM32F_FSMC_EXTADDSET", nullptr, AnswerField<std::int32_t, &FsmcBank::extaddset> },
    { "CFG_STM32F_FSMC_EXTDATAST", nullptr, AnswerField<std::int32_t, &FsmcBank::extdatast> },
    { "CFG_STM32F_FSMC_EXTADDHLD", nullptr, AnswerField<std::int32_t, &FsmcBank::extaddhld> },
    { "CFG_STM32F_FSMC_EXTBUSTURN", nullptr, AnswerField<std::int32_t, &FsmcBank::extbusturn> },
};

} // namespace

const ParamProvider kFsmcParams { ParamRowNamesOf<kFsmcRows>, &CStm32HighMcuDocument::GetFsmcParam };

bool CStm32HighMcuDocument::GetFsmcParam(std::size_t row, std::int32_t index, const ParamAnswer& answer)
{
    return AnswerRow(kFsmcRows, row, FsmcSource { m_configs, index }, answer);
}
