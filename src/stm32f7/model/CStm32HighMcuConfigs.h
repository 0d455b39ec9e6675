// CStm32HighMcuConfigs: the user's configuration of one STM32 high-performance chip: the core, the
// clock tree, the GPIO image, the USART channels, the FSMC banks, the Ethernet channels, the
// dispatch trace and the CRYP/HASH units. It reads and writes the CPU part of the project file and
// takes its defaults from the chip description, which it refers to without owning.
#pragma once

#include "description/CKOVACpuCortexM.h"
#include "stm32f7/model/CClock.h"
#include "stm32f7/model/CCryp.h"
#include "stm32f7/model/CDspLog.h"
#include "stm32f7/model/CEthernet.h"
#include "stm32f7/model/CFsmc.h"
#include "stm32f7/model/CGpioCtrl.h"
#include "stm32f7/model/CKOVAConfigs.h"
#include "stm32f7/model/CUart.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>
#include <vector>

class CStm32HighMcuSettings;

// The chip identity that a save writes into the CPU part.
struct ProjectChip {
    std::string vendor;
    std::string name;
    std::string target;
};

class CStm32HighMcuConfigs : public CKOVAConfigs {
public:
    // Every record in its reset state and both channel lists empty; the description need not be
    // loaded yet and must outlive the container.
    explicit CStm32HighMcuConfigs(const CStm32HighMcuSettings& description);
    ~CStm32HighMcuConfigs() override;

    const CStm32HighMcuSettings& Description() const { return *m_description; }
    // The chip's count of the peripheral in the description; 0 for a key it does not list.
    int PeripheralCount(const char* key) const;

    // Reads the first CPU element of the file. False, leaving the configuration as it was, when
    // the file cannot be read (after the reader's error box) or holds no non-empty CPU element;
    // false after a reset to the description's core when the CPU element has no Core. After a
    // load, read or not, every channel list holds one entry per channel of the chip.
    bool LoadProject(const char* path, int reserved) override;
    // Appends a CPU element to the root of the existing file and writes the file anew. False when
    // the file cannot be read, has no Tq6Project root or cannot be written (with the writer's
    // error box); the file then stays as it was. False, without reading the file or showing a
    // box, when UnwritableSections is not empty. The native form first recomputes the Ethernet
    // channels' MCO outputs; both write the same content.
    bool SaveProjectNative(const char* path, int reserved) override;
    bool SaveProjectXml(const char* path, int reserved) override;
    // The plain reset values, and no sections of a loaded project; the dispatch trace and the
    // description reference stay.
    void Reset() override;
    // The chip's default configuration from the description, which becomes the container's: the
    // channel lists gain one entry per channel of the chip.
    virtual void LoadDefaults(const CStm32HighMcuSettings& description);

    // The device sections ("USART", "GPIO", "FSMC", "Ethernet", "DSPLOG", "Cryp", in that order)
    // that the last loaded project held and a save could not write back, because the description
    // does not give the count of their peripheral: it could not be loaded, or it lacks its chip
    // or peripheral element. A save would drop them, so it is refused. Empty after a Reset.
    std::vector<std::string> UnwritableSections() const;

    // The chip identity that later saves write.
    void SetProjectChip(ProjectChip chip) { m_projectChip = std::move(chip); }
    // The LSE frequency, the upper bound of the description's clock range CFG_STM32F_CLOCK_LSE;
    // 0 without it.
    std::uint64_t LseFrequency() const;

    CPU::Balvony::CKOVACpuCortexM core;
    CClock clock;
    CGpioCtrl gpio;
    std::vector<CUart> uarts; // channel i + 1 at index i
    CFsmc fsmc;
    std::vector<CEthernet> ethernets; // channel i at index i
    CDspLog dspLog;
    CCryp cryp;

private:
    enum class Format { Native, Xml };

    bool SaveProject(const char* path, Format format);
    // Reads the CPU element into the reset configuration; false when it has no Core.
    bool LoadCpuElement(const boost::property_tree::ptree& cpu);
    // Appends the CPU element with the whole configuration to the root.
    void AppendCpuElement(boost::property_tree::ptree& root) const;
    // Gives each channel list one entry per channel of the chip, dropping surplus entries and
    // adding the description's defaults for missing ones.
    void FitChannelLists();

    const CStm32HighMcuSettings* m_description;
    ProjectChip m_projectChip;
    std::vector<std::string> m_projectSections; // the device sections of the last loaded project
};
