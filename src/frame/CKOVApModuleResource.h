// Scope guards that make the plug-in's resource module (its language library when one is loaded,
// else the plug-in itself) MFC's current resource source, and put the previous one back.
#pragma once

#include "platform/Types.h"

class CKOVApModuleResource {
public:
    CKOVApModuleResource();
    CKOVApModuleResource(const CKOVApModuleResource&) = delete;
    CKOVApModuleResource& operator=(const CKOVApModuleResource&) = delete;
    ~CKOVApModuleResource(); // puts the kept handle back unless Restore already did

    // Puts the kept handle back now; the destructor then has nothing to do.
    void Restore();

private:
    HINSTANCE m_kept = nullptr;
};

class CKOVApStaticModuleResource {
public:
    CKOVApStaticModuleResource();
    CKOVApStaticModuleResource(const CKOVApStaticModuleResource&) = delete;
    CKOVApStaticModuleResource& operator=(const CKOVApStaticModuleResource&) = delete;
    ~CKOVApStaticModuleResource(); // always puts the kept handle back

private:
    HINSTANCE m_kept = nullptr;
};
