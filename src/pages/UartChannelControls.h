// UartChannelControls: what the two USART pages share: the controls of one channel, and the way
// they are set up from the channel's description element, loaded from and stored into the
// channel's record, and enabled. Each page owns one and says whether it has the clock-source list
// and how its on-state is decided.
#pragma once

#include "gui/CTAVMaskedEdit.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"

#include <array>

class CDataExchange;
class CStm32HighMcuDocument;
class CUart;
class CWnd;

namespace PAVIN {
class CKOVAPavinCheckBox;
class CKOVAPavinUart;
}

class UartChannelControls {
public:
    // Whether the page has the clock-source list.
    enum class ClockSource { Without, With };

    explicit UartChannelControls(ClockSource clockSource)
        : m_hasClockSource(clockSource == ClockSource::With)
    {
    }

    void Exchange(CDataExchange* exchange);
    // Keeps the channel and finds its element "USART<index + 1>"; a missing one keeps the element.
    void Attach(CStm32HighMcuDocument* document, int channel);
    // The allowed characters of the device id and the group title, once per page.
    void InitDeviceIdAndTitle(CWnd& page);
    void SetupFromDescription();
    void LoadFromConfig();
    void SaveToConfig();
    // Enables the value controls by the on-state.
    void EnableValues(bool on);
    // Announces the channel's kernel objects as the use check shows them.
    void AnnounceFromCheck();

    // The check-box description of the use pair; null when the pair or its kind is missing.
    const PAVIN::CKOVAPavinCheckBox* UseDescription() const;

    CButton useCheck;
    int channel = 0;

private:
    CUart* Record() const; // null when the configuration has no entry for the channel
    bool m_hasClockSource;
    CStm32HighMcuDocument* m_document = nullptr;
    const PAVIN::CKOVAPavinUart* m_element = nullptr;
    CEdit m_interruptNumber;
    CEdit m_txSemaphore;
    CEdit m_rxSemaphore;
    CTAVMaskedEdit m_deviceId;
    std::array<CEdit, 5> m_numberEdits;
    std::array<CSpinButtonCtrl, 5> m_numberSpins;
    CButton m_hardflowCheck;
    CComboBox m_clockSource;
};
