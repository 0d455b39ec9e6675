// CCrypSettings: the crypto description ("Cryptographic.pavin"): the categories "CRYP" and
// "HASH" with the units' kernel objects and drivers, and whether a read of it has succeeded.
#pragma once

#include "description/CKOVAPavinSettings.h"

namespace PAVIN {
class CPavinCryp;
}

class CCrypSettings : public PAVIN::CKOVAPavinSettings {
public:
    CCrypSettings() = default;

    // True once a read of the file got through its "Configurations" without a failure; a later
    // load does not take it back, only Unload does.
    bool IsLoaded() const { return m_loaded; }
    const PAVIN::CPavinCryp* GetCryp() const; // "CRYP" when it is a crypto element, else null
    const PAVIN::CPavinCryp* GetHash() const; // "HASH" likewise
    PAVIN::CPavinCryp* GetCryp();
    PAVIN::CPavinCryp* GetHash();

    // Empties the description and forgets that it was loaded, for a chip that is not this one's.
    void Unload();
    // A "Category" named exactly "CRYP" or "HASH" becomes a crypto element, every other child is
    // made by the element factory; a failure ends the read, keeping what was filed.
    void Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent) override;

private:
    bool m_loaded = false;
};
