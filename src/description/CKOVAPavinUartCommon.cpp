#include "description/CKOVAPavinUartCommon.h"

namespace PAVIN {

bool CKOVAPavinUartCommon::ReadOwnChild(const std::string& tag, const boost::property_tree::ptree& node)
{
    CKOVAPavinDevice::ReadOwnChild(tag, node);
    return true; // no child becomes an element
}

} // namespace PAVIN
