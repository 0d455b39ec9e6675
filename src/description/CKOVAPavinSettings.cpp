#include "description/CKOVAPavinSettings.h"

#include "description/CTAVXmlReader.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

#include <new>

namespace PAVIN {

void CKOVAPavinSettings::Parse(const boost::property_tree::ptree&, CKOVAPavinElement* parent) { SetParent(parent); }

bool CKOVAPavinSettings::Load(const std::string& path)
{
    try {
        CTAVXmlReader reader(path);
        std::string error;
        if (!reader.Read(error))
            return false;
        const auto& root = reader.Tree().front(); // Read fails for a file without a root element
        const boost::property_tree::ptree* identity = nullptr;
        if (root.first == "Settings")
            identity = FirstChild(root.second, "Identity");
        std::string fileVersion = identity ? AttributeText(*identity, "fileversion") : std::string();
        Clear(); // nothing below throws: the roots' Parse ends silently on any failure
        m_fileVersion.swap(fileVersion);
        Parse(root.second, this);
        return true;
    } catch (const std::bad_alloc&) { // memory ran out before the tree was touched
        return false;
    }
}

} // namespace PAVIN
