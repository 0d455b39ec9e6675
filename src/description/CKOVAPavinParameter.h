// CKOVAPavinParameter: a configuration parameter, filed under its CFG_ symbol. It holds either a
// value text (an element with text only) or the descriptions of the controls that edit it.
#pragma once

#include "description/CKOVAPavinElement.h"

namespace PAVIN {

class CKOVAPavinParameter : public CKOVAPavinElement {
public:
    CKOVAPavinParameter() = default;

    const CKOVAPavinParameter* AsParameter() const override { return this; }
    const std::string& GetKey() const override { return m_symbol; }
    const std::string& GetAlias() const { return m_alias; }

    // An element without child elements gives the value text; otherwise its text is ignored and
    // the children are read as a category reads them.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

protected:
    // Records the parent and reads the symbol and alias attributes.
    void BeginParse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent);

private:
    std::string m_symbol;
    std::string m_alias;
};

} // namespace PAVIN
