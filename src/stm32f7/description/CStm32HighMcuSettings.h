// CStm32HighMcuSettings: the description of the chosen chip, read from its chip description file:
// the element tree of its categories (Core, Clock, USART-COMMON, the USART channels, FSMC ...),
// the chip element, the generation lists of the description, and the GPIO, Ethernet,
// dispatch-trace and crypto sub-descriptions read from the files beside it. Read-only once
// loaded; pointers to its elements stay valid until the next Clear or load.
#pragma once

#include "description/CKOVACpuCortexM.h"
#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAPavinChip.h"
#include "description/CKOVAPavinSettings.h"
#include "description/CKOVASemaphore.h"
#include "stm32f7/description/CCrypSettings.h"
#include "stm32f7/description/CDspLogSettings.h"
#include "stm32f7/description/CEtherSettings.h"
#include "stm32f7/description/CGpioSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CClock;
class CDspLog;
class CEthernet;
class CGpioCtrl;
class CUart;
struct FsmcBank;

class CStm32HighMcuSettings : public PAVIN::CKOVAPavinSettings {
public:
    CStm32HighMcuSettings() = default;

    // The chip whose "chip" element a load reads; the document sets the plug-in's chip name
    // before it loads.
    const std::string& ChipName() const { return m_chipName; }
    void SetChipName(std::string chipName) { m_chipName = std::move(chipName); }

    const PAVIN::CKOVAPavinChip& Chip() const { return m_chip; }
    // The "file" texts of the description's SourceGeneration section, in document order.
    const std::vector<std::string>& ScriptFiles() const { return m_scriptFiles; }
    const std::vector<std::string>& CopyFiles() const { return m_copyFiles; }
    const CGpioSettings& GpioSettings() const { return m_gpio; }
    const CEtherSettings& EtherSettings() const { return m_ether; }
    const CDspLogSettings& DspLogSettings() const { return m_dspLog; }
    const CCrypSettings& CrypSettings() const { return m_cryp; }
    // The crypto description, whose records are marked when they are announced to the host.
    CCrypSettings& CrypSettings() { return m_cryp; }

    // The chip's count under the exact key ("port", "usart", "fsmc", "ether", "tmr", "cryp",
    // "mpu", "fpu" ...); 0 when the key is absent.
    int GetPeripheralCount(const std::string& key) const;
    // A copy of the "USART-COMMON" element's driver; empty when there is no such element.
    CPU::CKOVADeviceDriver GetUartCommonDriver() const;
    // Copies of the lists of USART channel 0, 1, ... (the element "USART1", "USART2", ...);
    // empty when there is no USART element of that name.
    std::vector<Kernel::Balvony::CKOVAIsr> GetUartIsrList(int channel) const;
    std::vector<Kernel::Balvony::CKOVASemaphore> GetUartSemaphoreList(int channel) const;
    // The bounds of the Range filed under the name in "Clock"; false with the outputs untouched
    // when the category or the range is absent.
    bool GetClockRange(const std::string& name, std::int32_t& lower, std::int32_t& upper) const;
    // The upper bound of that Range as a frequency (SignWidened); empty when the range is absent.
    std::optional<std::uint64_t> ClockUpperBound(const std::string& name) const;

    // The default settings that the description gives as the initial states of its controls, each
    // starting from the record's reset values; a described element, parameter or control that is
    // absent or of another kind leaves the value it would replace. They are defined with the
    // records they build, in the model library (stm32f7/model/DefaultBuilders.cpp).
    CPU::Balvony::CKOVACpuCortexM MakeDefaultCore() const;
    CClock MakeDefaultClock() const;
    // The reset record for a channel the chip does not have.
    CUart MakeDefaultUart(int channel) const;
    FsmcBank MakeDefaultFsmcBank() const;
    CEthernet MakeDefaultEthernet(int channel) const;
    CGpioCtrl MakeDefaultGpio() const;
    CDspLog MakeDefaultDspLog(std::int32_t timerCount) const;

    // Empties everything the previous chip left: the element tree, the chip element with its
    // name and port text, the generation lists and all four sub-descriptions (the crypto one
    // forgetting that it was loaded). The chip name stays.
    void Clear() override;
    // Reads the chip description's top element: the chip of the chip name from "chips" (the chip
    // defaults when none matches), the elements of "Configurations", then the generation lists of
    // "SourceGeneration". A missing section ends the read there; so does any failure, keeping
    // what was read.
    void Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent) override;
    // Lets the chip element read the first "chip" child whose name equals the chip name exactly;
    // false when there is none.
    bool SelectChip(const std::string& chipName, const boost::property_tree::ptree& chips);
    // Loads, from the directory of the chip description file, each sub-description the chip has:
    // the GPIO file of the port text when "port" > 0 (a missing file gives the reader's error
    // box), and "Ethernet.pavin", "DispatchTrace.pavin" and "Cryptographic.pavin" when "ether",
    // "tmr" and "cryp" are > 0 and the file exists. The result of the last load attempted; false
    // when none was.
    bool LoadSubDescriptions(const std::string& path);

private:
    std::string m_chipName;
    PAVIN::CKOVAPavinChip m_chip;
    std::vector<std::string> m_scriptFiles;
    std::vector<std::string> m_copyFiles;
    CGpioSettings m_gpio;
    CEtherSettings m_ether;
    CDspLogSettings m_dspLog;
    CCrypSettings m_cryp;
};
