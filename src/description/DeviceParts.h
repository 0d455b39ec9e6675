// DeviceParts: what a device element reads from children of its own instead of making elements of
// them. Each kind among Kinds is a part: a kernel-object record kind is a list, to which every child
// of the kind's tag (Record::kTag) appends a record read in the description form; CPU::CKOVADeviceDriver
// is the driver, which every "Driver" child replaces. A new kind of kernel object is one more kind in
// an element's list.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAKernelObjBase.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace PAVIN {

template <typename... Kinds> class DeviceParts {
public:
    template <typename Record> const std::vector<Record>& List() const
    {
        return std::get<std::vector<Record>>(m_parts);
    }
    const CPU::CKOVADeviceDriver& Driver() const
    {
        static_assert((std::is_same_v<Kinds, CPU::CKOVADeviceDriver> || ...), "a device without a driver");
        return std::get<CPU::CKOVADeviceDriver>(m_parts);
    }

    // Empties every list and the driver.
    void Clear()
    {
        std::apply([](auto&... part) { (ClearPart(part), ...); }, m_parts);
    }
    // Marks every record of every list for external use.
    void MarkForExternalUse()
    {
        std::apply([](auto&... part) { (MarkPart(part), ...); }, m_parts);
    }
    // Reads the child into its part when the tag (compared exactly) is one of the parts'; false
    // for any other tag.
    bool ReadChild(const std::string& tag, const boost::property_tree::ptree& node)
    {
        return std::apply([&](auto&... part) { return (ReadPart(part, tag, node) || ...); }, m_parts);
    }

private:
    template <typename Kind>
    using Part = std::conditional_t<std::is_same_v<Kind, CPU::CKOVADeviceDriver>, Kind, std::vector<Kind>>;

    static void ClearPart(CPU::CKOVADeviceDriver& driver) { driver.Clear(); }
    template <typename Record> static void ClearPart(std::vector<Record>& list) { list.clear(); }

    static void MarkPart(CPU::CKOVADeviceDriver&) { }
    template <typename Record> static void MarkPart(std::vector<Record>& list)
    {
        for (Record& record : list)
            record.externalUse = true;
    }

    static bool ReadPart(
        CPU::CKOVADeviceDriver& driver, const std::string& tag, const boost::property_tree::ptree& node)
    {
        if (tag != "Driver")
            return false;
        CPU::ReadDriverNode(driver, node);
        return true;
    }
    template <typename Record>
    static bool ReadPart(std::vector<Record>& list, const std::string& tag, const boost::property_tree::ptree& node)
    {
        if (tag != Record::kTag)
            return false;
        Kernel::AppendKernelObject(list, node);
        return true;
    }

    std::tuple<Part<Kinds>...> m_parts;
};

} // namespace PAVIN
