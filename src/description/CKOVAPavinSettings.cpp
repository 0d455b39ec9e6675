#include "description/CKOVAPavinSettings.h"

#include "description/CTAVXmlReader.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinSettings::Parse(const boost::property_tree::ptree&, CKOVAPavinElement* parent) { SetParent(parent); }

bool CKOVAPavinSettings::Load(const std::string& path)
{
    CTAVXmlReader reader(path);
    std::string error;
    if (!reader.Read(error))
        return false;
    Clear();
    const auto& root = reader.Tree().front(); // Read fails for a file without a root element
    const boost::property_tree::ptree* identity = nullptr;
    if (root.first == "Settings")
        identity = FirstChild(root.second, "Identity");
    m_fileVersion = identity ? AttributeText(*identity, "fileversion") : std::string();
    Parse(root.second, this);
    return true;
}

} // namespace PAVIN
