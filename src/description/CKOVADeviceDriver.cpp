#include "description/CKOVADeviceDriver.h"

#include <boost/property_tree/ptree.hpp>

namespace CPU {

void CKOVADeviceDriver::Clear() { *this = CKOVADeviceDriver(); }

void CKOVADeviceDriver::Read(const boost::property_tree::ptree& node) { ReadDriverNode(*this, node); }

void CKOVADeviceDriver::Assign(const CKOVADeviceDriver& other)
{
    if (this != &other)
        *this = other;
}

void ReadDriverNode(CKOVADeviceDriver& driver, const boost::property_tree::ptree& node)
{
    driver.Clear();
    for (const auto& [tag, child] : node) {
        if (tag == "init")
            driver.initFunction = child.data();
        else if (tag == "operation")
            driver.operations.push_back(child.data());
        else if (tag == "ScriptFiles")
            ReadFileList(driver.scriptFiles, child);
        else if (tag == "CopyFiles")
            ReadFileList(driver.copyFiles, child);
    }
}

void ReadFileList(std::vector<std::string>& list, const boost::property_tree::ptree& node)
{
    for (const auto& [tag, child] : node) {
        if (tag == "file")
            list.push_back(child.data());
    }
}

} // namespace CPU
