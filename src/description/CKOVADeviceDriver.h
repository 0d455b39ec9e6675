// CKOVADeviceDriver: what a description file says about one device driver: its initialisation
// function, the generation scripts it brings, the files it copies and its operations; with the
// readers of its XML element.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>
#include <vector>

namespace CPU {

class CKOVADeviceDriver {
public:
    CKOVADeviceDriver() = default;

    // Empties the driver.
    void Clear();
    // Clear, then ReadDriverNode.
    void Read(const boost::property_tree::ptree& node);
    void Assign(const CKOVADeviceDriver& other);

    std::string initFunction;
    std::vector<std::string> scriptFiles;
    std::vector<std::string> copyFiles;
    std::vector<std::string> operations; // names of the operation functions
};

// Empties the driver, then reads a Driver element: "init" (the last one wins), "operation" (each
// appended), "ScriptFiles" and "CopyFiles" (their "file" children appended); other tags ignored.
void ReadDriverNode(CKOVADeviceDriver& driver, const boost::property_tree::ptree& node);

// Appends the text of every child "file" of the node to the list, in document order.
void ReadFileList(std::vector<std::string>& list, const boost::property_tree::ptree& node);

} // namespace CPU
