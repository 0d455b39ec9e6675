// UartChannelControls: what the two USART pages share: the controls of one channel, the channel and
// its description element, and all that the pages do with them (set-up, load, store, the use check's
// click). Each page owns one, says whether it has the clock-source list, and decides in its own
// UpdateEnables when the channel is on.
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
struct FormContext;

namespace GUI {
class CKOVApFormView;
}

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

    // The bodies of the pages' DoDataExchange, Attach, OnInitialUpdate, SetupFromDescription,
    // LoadFromConfig, SaveToConfig and use-check handler, each after the form view's part.
    void Exchange(CDataExchange* exchange);
    // Keeps the page's chip document and the context's channel, and finds the channel's element
    // "USART<channel + 1>"; a missing one keeps the element.
    void Attach(const GUI::CKOVApFormView& page, const FormContext* context);
    // The one-time set-up on the first call, then the page's SetupFromDescription and LoadFromConfig.
    void InitialUpdate(GUI::CKOVApFormView& page);
    void SetupFromDescription();
    // Shows the channel's record, announces its kernel objects as the record's use says, then the page's
    // UpdateEnables.
    void LoadFromConfig(GUI::CKOVApFormView& page);
    void SaveToConfig();
    // The use check's click: announces the channel's kernel objects as the check shows them, then the
    // page's UpdateEnables; the record's use waits for the store.
    void UseClicked(GUI::CKOVApFormView& page);

    // What the pages' own UpdateEnables decide on.
    int Channel() const { return m_channel; }
    bool UseChecked() const { return m_useCheck.GetCheck() == BST_CHECKED; }
    // The check-box description of the use pair; null when the pair or its kind is missing.
    const PAVIN::CKOVAPavinCheckBox* UseDescription() const;
    void EnableUseCheck(bool enable);
    // Enables the value controls by the on-state.
    void EnableValues(bool on);

private:
    // The allowed characters of the device id and the group title.
    void InitDeviceIdAndTitle(CWnd& page);
    // The record in the controls, and its kernel objects announced as its use says.
    void ShowRecord();
    CUart* Record() const; // null when the configuration has no entry for the channel

    bool m_hasClockSource;
    bool m_firstRunDone = false;
    int m_channel = 0;
    CStm32HighMcuDocument* m_document = nullptr;
    const PAVIN::CKOVAPavinUart* m_element = nullptr;
    CButton m_useCheck;
    CEdit m_interruptNumber;
    CEdit m_txSemaphore;
    CEdit m_rxSemaphore;
    CTAVMaskedEdit m_deviceId;
    std::array<CEdit, 5> m_numberEdits;
    std::array<CSpinButtonCtrl, 5> m_numberSpins;
    CButton m_hardflowCheck;
    CComboBox m_clockSource;
};
