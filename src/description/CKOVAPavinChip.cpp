#include "description/CKOVAPavinChip.h"

#include "description/CKOVADeviceDriver.h"
#include "description/ValueText.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

namespace {

    void ReadPeripheralCounts(const boost::property_tree::ptree& node, std::map<std::string, std::int32_t>& counts)
    {
        const boost::property_tree::ptree* attributes = FirstChild(node, kAttributeKey);
        if (!attributes)
            return;
        for (const auto& [name, value] : *attributes)
            counts.try_emplace(name, ParseWholeDecimal(value.data()).value_or(0)); // the first value stays
    }

    void ReplaceFileList(std::vector<std::string>& list, const boost::property_tree::ptree& node)
    {
        list.clear();
        CPU::ReadFileList(list, node);
    }

} // namespace

std::int32_t CKOVAPavinChip::PeripheralCount(const std::string& key) const
{
    auto found = m_peripherals.find(key);
    return found == m_peripherals.end() ? 0 : found->second;
}

void CKOVAPavinChip::Clear()
{
    m_peripherals.clear();
    m_flashLocation = 0;
    m_flashSize = 0;
    m_sramLocation = 0;
    m_sramSize = 0;
    m_copyFiles.clear();
    m_scriptFiles.clear();
    m_targets.clear();
    m_linkers.clear();
    CKOVAPavinOther::Clear();
}

void CKOVAPavinChip::Reset()
{
    Clear();
    SetKey({});
    m_port.clear();
}

void CKOVAPavinChip::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    SetKey(AttributeText(node, "name"));
    for (const auto& [tag, child] : node) {
        if (tag == "peripheral") {
            ReadPeripheralCounts(child, m_peripherals);
        } else if (tag == "flash") {
            ReadMemoryRegion(child, m_flashLocation, m_flashSize);
        } else if (tag == "sram") {
            ReadMemoryRegion(child, m_sramLocation, m_sramSize);
        } else if (tag == "CopyFiles") {
            ReplaceFileList(m_copyFiles, child);
        } else if (tag == "ScriptFiles") {
            ReplaceFileList(m_scriptFiles, child);
        } else if (tag == "target") {
            ChipTarget target;
            ReadChipTarget(child, target);
            m_targets.push_back(std::move(target));
        } else if (tag == "port") {
            m_port = child.data();
        } else if (tag == "linker") {
            CKOVAPavinLinker linker;
            linker.Parse(child);
            m_linkers.push_back(linker);
        }
    }
}

void SetChipDefaults(CKOVAPavinChip& chip)
{
    chip.m_peripherals["pin"] = 120;
    chip.m_peripherals["uart"] = 8;
    chip.m_flashLocation = 0;
    chip.m_flashSize = 0x80000;
    chip.m_sramLocation = 0x20000000;
    chip.m_sramSize = 0x8000;
}

ChipTarget GetTarget(const CKOVAPavinChip& chip, const std::string& name)
{
    for (const ChipTarget& target : chip.Targets()) {
        if (target.name == name)
            return target;
    }
    return ChipTarget { name, {}, {} };
}

void ReadMemoryRegion(const boost::property_tree::ptree& node, std::uint32_t& location, std::uint32_t& size)
{
    location = ParseValueUInt(AttributeText(node, "location", "0"));
    size = ParseValueUInt(AttributeText(node, "size", "0"));
}

void ReadChipTarget(const boost::property_tree::ptree& node, ChipTarget& target)
{
    target.name = AttributeText(node, "name");
    for (const auto& [tag, child] : node) {
        if (tag == "init-project")
            target.initProject = child.data();
        else if (tag == "CopyFiles")
            ReplaceFileList(target.copyFiles, child);
    }
}

} // namespace PAVIN
