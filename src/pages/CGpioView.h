// CGpioView: the page of one GPIO port: per pin its mode (port mode, output type, pull), alternate
// function, speed and initial output value, on the port's words of the configuration's register
// image. A pin whose alternate-function description is missing or disabled is not usable.
#pragma once

#include "gui/CKOVApFormView.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"

#include <array>

namespace PAVIN {
class CKOVAPavinComboBox;
class CKOVAPavinElement;
}

class CGpioView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CGpioView)

public:
    static constexpr int kPinCount = 16;

    CGpioView();

    void OnInitialUpdate() override;
    // Keeps the document, the port index and the port's elements of the GPIO sub-description.
    void Attach(const FormContext* context) override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    void SetupFromDescription() override;
    void UpdateEnables() override;

    void UpdatePinEnables(int pin);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void OnCbnSelchangeCmbModer(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    bool HasPort() const; // the port index names a port of the register image
    const PAVIN::CKOVAPavinComboBox* ModeDescription() const;
    const PAVIN::CKOVAPavinComboBox* SpeedDescription() const;
    const PAVIN::CKOVAPavinComboBox* FunctionDescription(int pin) const;
    void SelectPin(int pin);

    const PAVIN::CKOVAPavinElement* m_modeElement = nullptr;
    const PAVIN::CKOVAPavinElement* m_speedElement = nullptr;
    const PAVIN::CKOVAPavinElement* m_portElement = nullptr;
    int m_portIndex = 0;
    std::array<CComboBox, kPinCount> m_modeCombos;
    std::array<CComboBox, kPinCount> m_functionCombos;
    std::array<CComboBox, kPinCount> m_speedCombos;
    std::array<CButton, 2 * kPinCount> m_valueRadios;
};
