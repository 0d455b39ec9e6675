#include "description/CKOVAPavinCortexM.h"

#include "description/CKOVAPavinSystick.h"
#include "description/ElementFactory.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinCortexM::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    m_coreName = AttributeText(node, "CoreName");
    m_coreId = AttributeNumber(node, "CoreID", 0);
    m_directory = AttributeText(node, "Dir");
    for (const auto& [tag, child] : node) {
        if (tag == "Other" && AttributeText(child, "name") == "Systick") {
            auto systick = std::make_unique<CKOVAPavinSystick>();
            systick->Parse(child, this);
            std::string key = systick->GetKey();
            AddChild(key, std::move(systick));
        } else {
            ParseChildElement(*this, tag, child);
        }
    }
}

} // namespace PAVIN
