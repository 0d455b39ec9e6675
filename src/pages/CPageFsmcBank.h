// CPageFsmcBank: the property page of one bank of FSMC bank 1: its use, access mode, wait, bus
// width, memory type, flash access and eight timings, on the bank's record. The access mode
// decides what can be edited, gives the presets the page puts in when the mode is chosen, and
// lists the memory types of that mode. The page stores when its tab is left and when the host
// asks; a bank whose tab has never been shown is not stored.
#pragma once

#include "gui/CKOVApPropertyPage.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"

#include <array>
#include <cstdint>

class CStm32HighMcuDocument;
struct FsmcBank;

namespace PAVIN {
class CKOVAPavinCheckBox;
class CKOVAPavinComboBox;
class CPavinFsmc;
class CPavinFsmcAccMod;
}

class CPageFsmcBank : public GUI::CKOVApPropertyPage {
    DECLARE_DYNAMIC(CPageFsmcBank)

public:
    static constexpr int kTimingCount = 8;

    // Finds the FSMC category of the document's chip description.
    CPageFsmcBank(CStm32HighMcuDocument* document, int bank);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    void SetupFromDescription() override;
    void UpdateEnables() override;

    // Puts the access mode's presets into the controls and its memory types into their list;
    // nothing for a value that names no access mode.
    void ApplyAccessModePreset(std::int32_t accessMode);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void OnBnClickedChkUse();
    void OnCbnSelchangeCmbAccmod();
    void OnEnKillfocusTiming(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    enum Combo { AccessMode, Wait, BusWidth, MemoryType, ComboCount };
    enum Check { Use, FlashAccess };

    bool IsReady() const { return IsInitialized() && m_shown; }
    FsmcBank* Record() const; // null without a document
    const PAVIN::CKOVAPavinComboBox* ComboDescription(Combo combo) const;
    const PAVIN::CKOVAPavinCheckBox* CheckDescription(Check check) const;
    // The access-mode list's value: the data of its selected item, 0 without the pair or a selection.
    std::int32_t SelectedAccessMode() const;
    const PAVIN::CPavinFsmcAccMod* AccessModeOf(std::int32_t value) const;
    void ShowExtBusturnControls();

    CStm32HighMcuDocument* m_document;
    int m_bank;
    const PAVIN::CPavinFsmc* m_element = nullptr;
    bool m_setUp = false;
    bool m_shown = false; // the tab has been shown: until then the page neither loads nor stores
    CButton m_useCheck;
    std::array<CComboBox, ComboCount> m_combos;
    CButton m_faccenCheck;
    std::array<CEdit, kTimingCount> m_timingEdits;
    std::array<CSpinButtonCtrl, kTimingCount> m_timingSpins;
};
