// CKOVAPavinLinker: the memory map that a chip element gives one linker target: where code and
// data begin and end. The chip keeps one per "linker" element; nothing else reads them.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>
#include <string>

namespace PAVIN {

class CKOVAPavinLinker {
public:
    CKOVAPavinLinker() = default;
    CKOVAPavinLinker(const CKOVAPavinLinker&) = default;
    CKOVAPavinLinker& operator=(const CKOVAPavinLinker&) = default;
    virtual ~CKOVAPavinLinker();

    // Attribute target (empty when absent) and the four addresses ("0" when absent), each read as
    // an unsigned value text on its own, 0 when it is no number.
    virtual void Parse(const boost::property_tree::ptree& node);
    // Empty target, four addresses 0.
    virtual void Reset();

    std::string target;
    std::uint32_t codeStart = 0;
    std::uint32_t codeEnd = 0;
    std::uint32_t dataStart = 0;
    std::uint32_t dataEnd = 0;
};

} // namespace PAVIN
