#include "description/CKOVAPavinLinker.h"

#include "description/ValueText.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

CKOVAPavinLinker::~CKOVAPavinLinker() = default;

void CKOVAPavinLinker::Parse(const boost::property_tree::ptree& node)
{
    target = AttributeText(node, "target");
    codeStart = ParseValueUInt(AttributeText(node, "code_start", "0"));
    codeEnd = ParseValueUInt(AttributeText(node, "code_end", "0"));
    dataStart = ParseValueUInt(AttributeText(node, "data_start", "0"));
    dataEnd = ParseValueUInt(AttributeText(node, "data_end", "0"));
}

void CKOVAPavinLinker::Reset() { *this = CKOVAPavinLinker(); }

} // namespace PAVIN
