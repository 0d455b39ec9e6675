#include "frame/CKOVApModuleResource.h"

#include "frame/PluginModule.h"
#include "platform/ResourceModule.h"

CKOVApModuleResource::CKOVApModuleResource()
    : m_kept(AfxGetResourceHandle())
{
    AfxSetResourceHandle(PluginExtensionModule().hModule);
}

CKOVApModuleResource::~CKOVApModuleResource()
{
    if (m_kept)
        Restore();
}

void CKOVApModuleResource::Restore()
{
    AfxSetResourceHandle(m_kept);
    m_kept = nullptr;
}

CKOVApStaticModuleResource::CKOVApStaticModuleResource()
    : m_kept(AfxGetResourceHandle())
{
    AfxSetResourceHandle(PluginExtensionModule().hModule);
}

CKOVApStaticModuleResource::~CKOVApStaticModuleResource() { AfxSetResourceHandle(m_kept); }
