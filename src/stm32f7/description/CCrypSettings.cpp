#include "stm32f7/description/CCrypSettings.h"

#include "stm32f7/description/CPavinCryp.h"
#include "stm32f7/description/ConfigurationsReading.h"

#include <boost/property_tree/ptree.hpp>

#include <utility>

namespace {

std::unique_ptr<PAVIN::CKOVAPavinElement> CrypCategoryClass(const std::string& name)
{
    return name == "CRYP" || name == "HASH" ? std::make_unique<PAVIN::CPavinCryp>() : nullptr;
}

} // namespace

const PAVIN::CPavinCryp* CCrypSettings::GetCryp() const
{
    return PAVIN::FindChildOfClass<PAVIN::CPavinCryp>(this, "CRYP");
}

const PAVIN::CPavinCryp* CCrypSettings::GetHash() const
{
    return PAVIN::FindChildOfClass<PAVIN::CPavinCryp>(this, "HASH");
}

PAVIN::CPavinCryp* CCrypSettings::GetCryp()
{
    return const_cast<PAVIN::CPavinCryp*>(std::as_const(*this).GetCryp()); // the tree is this one's own
}

PAVIN::CPavinCryp* CCrypSettings::GetHash() { return const_cast<PAVIN::CPavinCryp*>(std::as_const(*this).GetHash()); }

void CCrypSettings::Unload()
{
    Clear();
    m_loaded = false;
}

void CCrypSettings::Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent)
{
    CKOVAPavinSettings::Parse(node, parent);
    try {
        if (PAVIN::ReadConfigurations(*this, node, CrypCategoryClass))
            m_loaded = true;
    } catch (...) { // a failed read keeps the elements filed so far
    }
}
