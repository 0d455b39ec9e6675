// CEtherView: the page of one Ethernet channel: interrupt level, PHY address and modes, buffer
// counts, and the clock of the PHY (external, or an MCO output with its source and prescaler, whose
// frequency the page shows). Whether the channel is used is decided elsewhere; the page follows
// the record's use, announces the channel's kernel objects at every load, and after each store
// tells the host the receive buffers of the used channels.
#pragma once

#include "gui/CKOVApFormView.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/CStatic.h"

#include <cstdint>

class CEthernet;

namespace PAVIN {
class CKOVAPavinComboBox;
class CKOVAPavinEther;
class CKOVAPavinRadioButton;
}

class CEtherView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CEtherView)

public:
    CEtherView();

    void OnInitialUpdate() override;
    void Attach(const FormContext* context) override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    void SetupFromDescription() override;
    void UpdateEnables() override;

    // Computes the MCO outputs from the lists and the clock record, unless the external clock is chosen.
    void UpdateMcoFrequencies();
    void NotifyEthernetUse(bool use);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void OnBnClickedChkUse();
    void OnCbnSelchangeMco();
    void OnBnClickedClockSource(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    enum Combo { Mii, Mco1Source, Mco1Prescaler, Mco2Source, Mco2Prescaler, PhyMode, FilterMode, Checksum, ComboCount };
    enum Radio { External, Mco1, Mco2, RadioCount };

    CEthernet* Record() const; // null when the configuration has no entry for the channel
    const PAVIN::CKOVAPavinComboBox* ComboDescription(Combo combo) const;
    const PAVIN::CKOVAPavinRadioButton* RadioDescription(Radio radio) const;
    bool RadioChecked(Radio radio) const;

    bool m_initialised = false;
    int m_channel = 0;
    const PAVIN::CKOVAPavinEther* m_element = nullptr;
    CButton m_useCheck;
    CEdit m_interruptNumber;
    CEdit m_levelEdit;
    CSpinButtonCtrl m_levelSpin;
    CEdit m_phyEdit;
    CSpinButtonCtrl m_phySpin;
    CEdit m_txEdit;
    CSpinButtonCtrl m_txSpin;
    CEdit m_rxEdit;
    CSpinButtonCtrl m_rxSpin;
    CComboBox m_combos[ComboCount];
    CButton m_radios[RadioCount];
    CStatic m_mco1Frequency;
    CStatic m_mco2Frequency;
};
