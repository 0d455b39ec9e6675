#include "stm32f7/description/CPavinFsmc.h"

#include "description/ElementFactory.h"
#include "description/XmlNode.h"
#include "stm32f7/description/CPavinFsmcAccMod.h"
#include "stm32f7/description/ConfigurationsReading.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CPavinFsmc::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    for (const auto& [tag, child] : node) {
        if (tag != "Parameter" || FsmcAccessModeKind(AttributeText(child, "symbol")) < 0) {
            ParseChildElement(*this, tag, child);
            continue;
        }
        ParseAndFile(*this, std::make_unique<CPavinFsmcAccMod>(), child);
    }
}

} // namespace PAVIN
