// CObject and CRuntimeClass: run-time class information with optional factories and kind tests.
#pragma once

#include "platform/Types.h"

class CObject;

struct TQ6_PLATFORM_API CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)(); // null for a class that cannot be created from its runtime class
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class, or null when the class has no factory.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class TQ6_PLATFORM_API CObject {
public:
    virtual ~CObject();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;
    static constexpr const CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(className) (className::GetThisClass())

#define DECLARE_DYNAMIC(className)                                                                                     \
public:                                                                                                                \
    static const CRuntimeClass class##className;                                                                       \
    static constexpr const CRuntimeClass* GetThisClass() { return &class##className; }                                 \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(className)                                                                                   \
    DECLARE_DYNAMIC(className)                                                                                         \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(className, baseClassName, factory)                                                      \
    const CRuntimeClass className::class##className = { #className, factory, baseClassName::GetThisClass() };          \
    const CRuntimeClass* className::GetRuntimeClass() const { return &class##className; }

#define IMPLEMENT_DYNAMIC(className, baseClassName) IMPLEMENT_RUNTIMECLASS(className, baseClassName, nullptr)

#define IMPLEMENT_DYNCREATE(className, baseClassName)                                                                  \
    CObject* className::CreateObject() { return new className; }                                                       \
    IMPLEMENT_RUNTIMECLASS(className, baseClassName, className::CreateObject)

// Cast to a class when the object is of that kind, else null.
template <typename T> T* DynamicDowncast(const CRuntimeClass* runtimeClass, CObject* object)
{
    return object && object->IsKindOf(runtimeClass) ? static_cast<T*>(object) : nullptr;
}
#define DYNAMIC_DOWNCAST(className, object) DynamicDowncast<className>(RUNTIME_CLASS(className), object)
