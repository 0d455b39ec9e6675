#include "description/CKOVAPavinOther.h"

namespace PAVIN {

void CKOVAPavinOther::Parse(const boost::property_tree::ptree&, CKOVAPavinElement*) { }

} // namespace PAVIN
