#include "stm32f7/model/CFsmc.h"

#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

namespace {

constexpr StoredInteger<FsmcBank> kSettings[] = {
    { "CFG_STM32F_FSMC_ACCMOD", &FsmcBank::accmod, 0 },
    { "CFG_STM32F_FSMC_WAIT", &FsmcBank::wait, 0 },
    { "CFG_STM32F_FSMC_MWID", &FsmcBank::mwid, 1 },
    { "CFG_STM32F_FSMC_MTYP", &FsmcBank::mtyp, 0 },
    { "CFG_STM32F_FSMC_FACCEN", &FsmcBank::faccen, 1 },
    { "CFG_STM32F_FSMC_ADDSET", &FsmcBank::addset, 0 },
    { "CFG_STM32F_FSMC_DATAST", &FsmcBank::datast, 0 },
    { "CFG_STM32F_FSMC_ADDHLD", &FsmcBank::addhld, 0 },
    { "CFG_STM32F_FSMC_BUSTURN", &FsmcBank::busturn, 0 },
    { "CFG_STM32F_FSMC_EXTADDSET", &FsmcBank::extaddset, 0 },
    { "CFG_STM32F_FSMC_EXTDATAST", &FsmcBank::extdatast, 0 },
    { "CFG_STM32F_FSMC_EXTADDHLD", &FsmcBank::extaddhld, 0 },
    { "CFG_STM32F_FSMC_EXTBUSTURN", &FsmcBank::extbusturn, 0 },
};

} // namespace

void FsmcBank::ResetSettings()
{
    std::string kept = std::move(name);
    *this = FsmcBank();
    name = std::move(kept);
}

void CFsmc::Reset()
{
    for (FsmcBank& bank : banks)
        bank.ResetSettings();
}

void CFsmc::Load(const boost::property_tree::ptree& element, std::size_t bank)
{
    if (bank >= kBankCount)
        return;
    FsmcBank& target = banks[bank];
    target.name = TextOr(AttributeValue(element, "name"), "");
    target.use = BooleanOr(AttributeValue(element, "enable"), false);
    LoadIntegers(element, kSettings, target);
}

void CFsmc::Save(boost::property_tree::ptree& element, std::size_t bank) const
{
    if (bank >= kBankCount)
        return;
    const FsmcBank& source = banks[bank];
    AddAttribute(element, "enable", BooleanText(source.use));
    SaveIntegers(element, kSettings, source);
}
