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
    bool IsReady() const { return IsInitialized() && m_setUp; }
    const PAVIN::CKOVAPavinElement* Find(const char* symbol, const char* control) const;
    const PAVIN::CKOVAPavinSpinBox* Spin(const char* symbol, const char* control) const;
    const PAVIN::CKOVAPavinComboBox* Combo(const char* symbol, const char* control) const;
    // A radio button or check box description's data value when checked; 0 otherwise.
    std::int32_t CheckedValue(const CButton& button, const char* symbol, const char* control) const;
    // Checks the button when its description's data value equals the value; false without one.
    bool CheckByValue(CButton& button, const char* symbol, const char* control, std::int32_t value);
    void ChangedEdit(const CEdit& edit);
    void Normalize(CEdit& edit, const char* symbol, const char* control);
    void EnablePll(BOOL enable);
    std::uint64_t Hsi() const; // the upper bound of the HSI range; 0 without it

    CStm32HighMcuDocument* m_document = nullptr;
    const PAVIN::CKOVAPavinCategory* m_clockCategory = nullptr;
    bool m_setUp = false;
    CStatic m_hsiText;
    CEdit m_hseEdit;
    CSpinButtonCtrl m_hseSpin;
    CComboBox m_hseBypass;
    CEdit m_mEdit;
    CSpinButtonCtrl m_mSpin;
    CEdit m_nEdit;
    CSpinButtonCtrl m_nSpin;
    CComboBox m_pDivider;
    CComboBox m_qDivider;
    CButton m_pllOn;
    CComboBox m_ahbPrescaler;
    CComboBox m_apb1Prescaler;
    CComboBox m_apb2Prescaler;
    CStatic m_pll48ckText;
    CStatic m_sysclkText;
    CStatic m_hclkText;
    CStatic m_pclk1Text;
    CStatic m_pclk2Text;
    CComboBox m_voltage;
    CButton m_sourceHsi;
    CButton m_sourceHse;
    CButton m_switchHsi;
    CButton m_switchPll;
    CButton m_switchHse;
};
