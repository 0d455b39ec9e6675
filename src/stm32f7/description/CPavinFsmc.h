// CPavinFsmc: the category of the external memory controller ("FSMC"). Its parameters named
// after the access modes become access-mode elements; every other child is read as a category
// reads it.
#pragma once

#include "description/CKOVAPavinCategory.h"

namespace PAVIN {

class CPavinFsmc : public CKOVAPavinCategory {
public:
    CPavinFsmc() = default;

    // A "Parameter" child whose symbol is exactly one of the access-mode symbols becomes a
    // CPavinFsmcAccMod; the first element filed under a key wins.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;
};

} // namespace PAVIN
