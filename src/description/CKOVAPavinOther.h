// CKOVAPavinOther: an element of tag "Other". A plain one reads nothing and keeps the empty key,
// so under one parent only the first plain other element survives; the chip and SysTick elements
// derive from it with their own Parse.
#pragma once

#include "description/CKOVAPavinElement.h"

namespace PAVIN {

class CKOVAPavinOther : public CKOVAPavinElement {
public:
    CKOVAPavinOther() = default;

    const CKOVAPavinOther* AsOther() const override { return this; }
    const std::string& GetKey() const override { return m_key; }

    // Reads nothing and leaves the parent unset.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

protected:
    void SetKey(std::string key) { m_key = std::move(key); }

private:
    std::string m_key;
};

} // namespace PAVIN
