// CPavinFsmcAccMod: one access mode of the external memory controller, a parameter of the FSMC
// category named after the mode. It carries two presets of the twelve bank timing values: ENABLE
// (1 where the bank page enables that value's control) and INIT (the values the page puts in),
// and among its children the combo box of the memory types the mode allows.
#pragma once

#include "description/CKOVAPavinParameter.h"

#include <cstdint>
#include <string>

namespace PAVIN {

class CKOVAPavinComboBox;

// The twelve timing values of a bank, in the order of the bank record.
struct FsmcPreset {
    std::int32_t wait = 0;
    std::int32_t mwid = 0;
    std::int32_t mtyp = 0;
    std::int32_t faccen = 0;
    std::int32_t addset = 0;
    std::int32_t datast = 0;
    std::int32_t addhld = 0;
    std::int32_t busturn = 0;
    std::int32_t extaddset = 0;
    std::int32_t extdatast = 0;
    std::int32_t extaddhld = 0;
    std::int32_t extbusturn = 0;
};

// The access-mode kinds as the bank page numbers them, 0 to 6.
constexpr int kFsmcAccessModeCount = 7;

class CPavinFsmcAccMod : public CKOVAPavinParameter {
public:
    CPavinFsmcAccMod() = default;

    const FsmcPreset& EnablePreset() const { return m_enable; }
    const FsmcPreset& InitPreset() const { return m_init; }

    // A node with text only gives the value text and both presets stay 0. Otherwise a "Parameter"
    // child with the symbol "ENABLE" or "INIT" (exactly) fills that preset, a later one
    // overwriting it again; every other child becomes an element as in a category.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

    // Each value is the node's attribute of the same name as a whole decimal number; 0 when absent
    // or not such a number (hexadecimal texts are not read).
    static void ReadPreset(const boost::property_tree::ptree& node, FsmcPreset& preset);

private:
    FsmcPreset m_enable;
    FsmcPreset m_init;
};

// The kind of an access-mode symbol, compared exactly; -1 for any other text.
int FsmcAccessModeKind(const std::string& symbol);

// The child of the FSMC element filed under the kind's symbol when it is an access mode; null for
// a kind outside 0 to 6, a missing child or a child of another class.
const CPavinFsmcAccMod* GetFsmcAccessMode(int kind, const CKOVAPavinElement* fsmc);

// The memory-type combo box (CFG_STM32F_FSMC_MTYP, IDC_CMB_MTYP) in the element; null when absent
// or not a combo box.
const CKOVAPavinComboBox* GetFsmcMemoryTypeCombo(const CKOVAPavinElement* element);

} // namespace PAVIN
