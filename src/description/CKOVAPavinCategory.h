// CKOVAPavinCategory: a category or sub-category of parameters, filed under its name; its
// children are whatever elements the factory makes of its child nodes.
#pragma once

#include "description/CKOVAPavinElement.h"

namespace PAVIN {

class CKOVAPavinCategory : public CKOVAPavinElement {
public:
    CKOVAPavinCategory() = default;

    const CKOVAPavinCategory* AsCategory() const override { return this; }
    const std::string& GetKey() const override { return m_name; }

    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

protected:
    // The start of every category's Parse: records the parent and reads the name attribute.
    void BeginParse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent);

private:
    std::string m_name;
};

} // namespace PAVIN
