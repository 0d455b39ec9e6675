// CKOVAPavinChip: what the chip description says about one chip: its peripheral counts by key,
// where its flash and SRAM lie, its own copy and script files, its targets, the file name of its
// GPIO description and a memory map per linker target. It reads a "chip" element.
#pragma once

#include "description/CKOVAPavinLinker.h"
#include "description/CKOVAPavinOther.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace PAVIN {

// A target of the chip, handed out by value.
struct ChipTarget {
    std::string name;
    std::string initProject;
    std::vector<std::string> copyFiles;
};

class CKOVAPavinChip : public CKOVAPavinOther {
public:
    CKOVAPavinChip() = default;

    const std::string& Name() const { return GetKey(); }
    // Counts by peripheral key, compared exactly.
    const std::map<std::string, std::int32_t>& Peripherals() const { return m_peripherals; }
    std::int32_t PeripheralCount(const std::string& key) const; // 0 when the key is absent
    std::uint32_t FlashLocation() const { return m_flashLocation; }
    std::uint32_t FlashSize() const { return m_flashSize; }
    std::uint32_t SramLocation() const { return m_sramLocation; }
    std::uint32_t SramSize() const { return m_sramSize; }
    const std::vector<std::string>& CopyFiles() const { return m_copyFiles; }
    const std::vector<std::string>& ScriptFiles() const { return m_scriptFiles; }
    const std::vector<ChipTarget>& Targets() const { return m_targets; }
    // The GPIO description's file name, relative to the chip description's directory.
    const std::string& Port() const { return m_port; }
    const std::vector<CKOVAPavinLinker>& Linkers() const { return m_linkers; }

    // Empties the counts, the memory regions, the file lists, the targets and the linkers, then
    // deletes the children; the name and the port text stay.
    void Clear() override;
    // Clear, and the name and the port text emptied too.
    void Reset();
    // Reads a "chip" node on top of what the chip holds: counts, targets and linkers are added
    // (a count already present keeps its first value); memory regions, port text and file lists
    // are replaced only by the elements present. Unknown tags are ignored.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    friend void SetChipDefaults(CKOVAPavinChip& chip);

    std::map<std::string, std::int32_t> m_peripherals;
    std::uint32_t m_flashLocation = 0;
    std::uint32_t m_flashSize = 0;
    std::uint32_t m_sramLocation = 0;
    std::uint32_t m_sramSize = 0;
    std::vector<std::string> m_copyFiles;
    std::vector<std::string> m_scriptFiles;
    std::vector<ChipTarget> m_targets;
    std::string m_port;
    std::vector<CKOVAPavinLinker> m_linkers;
};

// The values a chip gets when the description lists no chip of the plug-in's name: counts "pin"
// 120 and "uart" 8 (replacing those keys), flash 0 with 512 KiB, SRAM 0x20000000 with 32 KiB.
// Name, port text, file lists, targets and linkers stay.
void SetChipDefaults(CKOVAPavinChip& chip);

// A copy of the chip's first target of exactly that name; when it has none, a target of that
// name with no init-project text and no copy files.
ChipTarget GetTarget(const CKOVAPavinChip& chip, const std::string& name);

// The attributes location and size ("0" when absent) of a "flash" or "sram" node, read as
// unsigned value texts (0 when not a number).
void ReadMemoryRegion(const boost::property_tree::ptree& node, std::uint32_t& location, std::uint32_t& size);

// A "target" node: its name attribute, the text of "init-project" and the files of "CopyFiles"
// (each later element of these tags replacing the earlier one's).
void ReadChipTarget(const boost::property_tree::ptree& node, ChipTarget& target);

} // namespace PAVIN
