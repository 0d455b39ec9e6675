// CPageClockSystem: the clock tree's property page. It shows the derived frequencies of what its
// controls say at every change and writes them into the configuration's clock model at once; the
// settings themselves reach the model when the page is stored.
#pragma once

#include "gui/CKOVApPropertyPage.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/CStatic.h"

#include <array>
#include <cstddef>

class CStm32HighMcuDocument;

namespace PAVIN {
class CKOVAPavinCategory;
class CKOVAPavinComboBox;
class CKOVAPavinElement;
class CKOVAPavinSpinBox;
}

class CPageClockSystem : public GUI::CKOVApPropertyPage {
    DECLARE_DYNAMIC(CPageClockSystem)

public:
    CPageClockSystem();

    // The document whose description's "Clock" category the page binds (null when absent) and
    // whose clock model it edits; before the page window is created.
    void SetDocument(CStm32HighMcuDocument* document);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    void SetupFromDescription() override;
    void UpdateEnables() override;
    // The live computation from the controls into the model's derived frequencies and the texts.
    virtual void UpdateFrequencies();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void OnBnClickedRdClockSelect(UINT id);
    void OnCbnSelchangeCmbDivider();
    void OnEnChangeEditHse();
    void OnEnChangeEditPllm();
    void OnEnChangeEditPlln();
    void OnEnKillfocusEditHse();
    void OnEnKillfocusEditPllm();
    void OnEnKillfocusEditPlln();
    void OnBnClickedChkPllon();

    DECLARE_MESSAGE_MAP()

private:
    // The controls by kind, each in the order of its table in the source.
    enum Spin { Hse, PllM, PllN, SpinCount };
    enum Combo { HseBypass, PllP, PllQ, AhbPrescaler, Apb1Prescaler, Apb2Prescaler, Voltage, ComboCount };
    enum Button { SourceHsi, SourceHse, PllOn, SwitchHsi, SwitchPll, SwitchHse, ButtonCount };
    static constexpr std::size_t kFrequencyCount = 5; // PLL48CK, SYSCLK, HCLK, PCLK1, PCLK2

    bool IsReady() const { return IsInitialized() && m_setUp; }
    bool Checked(Button button) const { return m_buttons[button].GetCheck() == BST_CHECKED; }
    const PAVIN::CKOVAPavinSpinBox* SpinDescription(Spin spin) const;
    const PAVIN::CKOVAPavinComboBox* ComboDescription(Combo combo) const;
    // The button's radio-button or check-box description; null when it is missing or of another kind.
    const PAVIN::CKOVAPavinElement* ButtonDescription(Button button) const;
    void ChangedEdit(Spin spin);
    void Normalize(Spin spin);
    void EnablePll(BOOL enable);

    CStm32HighMcuDocument* m_document = nullptr;
    const PAVIN::CKOVAPavinCategory* m_clockCategory = nullptr;
    bool m_setUp = false;
    CStatic m_hsiText;
    std::array<CEdit, SpinCount> m_edits;
    std::array<CSpinButtonCtrl, SpinCount> m_spins;
    std::array<CComboBox, ComboCount> m_combos;
    std::array<CButton, ButtonCount> m_buttons;
    std::array<CStatic, kFrequencyCount> m_frequencyTexts;
};
