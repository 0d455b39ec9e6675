// CKOVAPavinDevice: a category of a device, which reads the children of its parts' tags into its
// parts (DeviceParts) and every other child as a category reads it.
#pragma once

#include "description/CKOVAPavinCategory.h"
#include "description/DeviceParts.h"

#include <string>
#include <vector>

namespace PAVIN {

template <typename... Kinds> class CKOVAPavinDevice : public CKOVAPavinCategory {
public:
    template <typename Record> const std::vector<Record>& List() const { return m_parts.template List<Record>(); }
    const CPU::CKOVADeviceDriver& Driver() const { return m_parts.Driver(); }

    // Empties the lists and the driver, then deletes the children; the name stays.
    void Clear() override
    {
        m_parts.Clear();
        CKOVAPavinCategory::Clear();
    }

protected:
    CKOVAPavinDevice() = default;

    bool ReadOwnChild(const std::string& tag, const boost::property_tree::ptree& node) override
    {
        return m_parts.ReadChild(tag, node);
    }
    DeviceParts<Kinds...>& Parts() { return m_parts; }

private:
    DeviceParts<Kinds...> m_parts;
};

} // namespace PAVIN
