// CKOVAPavinCategory: a category or sub-category of parameters, filed under its name; its
// children are whatever elements the factory makes of its child nodes, but for the child nodes that
// a derived category reads itself.
#pragma once

#include "description/CKOVAPavinElement.h"

#include <string>

namespace PAVIN {

class CKOVAPavinCategory : public CKOVAPavinElement {
public:
    CKOVAPavinCategory() = default;

    const CKOVAPavinCategory* AsCategory() const override { return this; }
    const std::string& GetKey() const override { return m_name; }

    // Records the parent and reads the name attribute, then reads each child node in document order:
    // one that ReadOwnChild takes, else with the element factory.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

protected:
    // The start of every category's Parse: records the parent and reads the name attribute.
    void BeginParse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent);
    // Reads a child node that is the category's own rather than an element; false, here for every
    // node, leaves it to the element factory.
    virtual bool ReadOwnChild(const std::string& tag, const boost::property_tree::ptree& node);

private:
    std::string m_name;
};

} // namespace PAVIN
