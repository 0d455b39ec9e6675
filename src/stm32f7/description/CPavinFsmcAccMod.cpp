#include "stm32f7/description/CPavinFsmcAccMod.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/ElementFactory.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

namespace {

    const char* const kAccessModeSymbols[kFsmcAccessModeCount] = {
        "CFG_STM32F_FSMC_MODE1",
        "CFG_STM32F_FSMC_MODE2",
        "CFG_STM32F_FSMC_MODEA",
        "CFG_STM32F_FSMC_MODEB",
        "CFG_STM32F_FSMC_MODEC",
        "CFG_STM32F_FSMC_MODED",
        "CFG_STM32F_FSMC_MODEM",
    };

    struct PresetField {
        const char* attribute;
        std::int32_t FsmcPreset::*value;
    };

    const PresetField kPresetFields[] = {
        { "wait", &FsmcPreset::wait },
        { "mwid", &FsmcPreset::mwid },
        { "mtyp", &FsmcPreset::mtyp },
        { "faccen", &FsmcPreset::faccen },
        { "addset", &FsmcPreset::addset },
        { "datast", &FsmcPreset::datast },
        { "addhld", &FsmcPreset::addhld },
        { "busturn", &FsmcPreset::busturn },
        { "extaddset", &FsmcPreset::extaddset },
        { "extdatast", &FsmcPreset::extdatast },
        { "extaddhld", &FsmcPreset::extaddhld },
        { "extbusturn", &FsmcPreset::extbusturn },
    };

} // namespace

void CPavinFsmcAccMod::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    if (CountNonAttributeChildren(node) == 0) {
        SetValueText(node.data());
        return;
    }
    for (const auto& [tag, child] : node) {
        const std::string symbol = tag == "Parameter" ? AttributeText(child, "symbol") : std::string();
        if (symbol == "ENABLE")
            ReadPreset(child, m_enable);
        else if (symbol == "INIT")
            ReadPreset(child, m_init);
        else
            ParseChildElement(*this, tag, child);
    }
}

void CPavinFsmcAccMod::ReadPreset(const boost::property_tree::ptree& node, FsmcPreset& preset)
{
    for (const PresetField& field : kPresetFields)
        preset.*field.value = AttributeNumber(node, field.attribute, 0);
}

int FsmcAccessModeKind(const std::string& symbol)
{
    for (int kind = 0; kind < kFsmcAccessModeCount; ++kind) {
        if (symbol == kAccessModeSymbols[kind])
            return kind;
    }
    return -1;
}

const CPavinFsmcAccMod* GetFsmcAccessMode(int kind, const CKOVAPavinElement* fsmc)
{
    if (kind < 0 || kind >= kFsmcAccessModeCount)
        return nullptr;
    return dynamic_cast<const CPavinFsmcAccMod*>(FindChild(fsmc, kAccessModeSymbols[kind]));
}

const CKOVAPavinComboBox* GetFsmcMemoryTypeCombo(const CKOVAPavinElement* element)
{
    const CKOVAPavinElement* combo = FindNestedChild(element, "CFG_STM32F_FSMC_MTYP", "IDC_CMB_MTYP");
    return combo ? combo->AsComboBox() : nullptr;
}

} // namespace PAVIN
