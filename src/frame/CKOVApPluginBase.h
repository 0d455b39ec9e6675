// CKOVApPluginBase and CKOVApCpuPlugin: the operations behind the host's function table, in its order.
#pragma once

#include "hostapi/HostRecords.h"

#include <cstdint>

class CKOVApCpuPlugin;

class CKOVApPluginBase {
public:
    CKOVApPluginBase() = default;
    CKOVApPluginBase(const CKOVApPluginBase&) = delete;
    CKOVApPluginBase& operator=(const CKOVApPluginBase&) = delete;
    virtual ~CKOVApPluginBase();

    // Kind queries of the host; each answers null unless the object is of that kind.
    virtual void* AsFirstPluginType();
    virtual CKOVApCpuPlugin* AsCpuPlugin();
    virtual void* AsThirdPluginType();
    virtual void* AsFourthPluginType();
    virtual void* AsFifthPluginType();
    virtual void* AsSixthPluginType();

    virtual int Initialize(const HostInfo* host, const ChipIdentity* chip, const char* pluginFilePath) = 0;
    // Destroys the pages, frees the language library and deletes the object.
    virtual void Finish() = 0;

    virtual int GetApiVersion() = 0;
    virtual void GetPluginInfo(PluginInfo* info) = 0;
    virtual int GetIconResourceId() = 0;
    virtual int GetBitmapResourceId() = 0;
    virtual HICON LoadPluginIcon() = 0;
    virtual HBITMAP LoadPluginBitmap() = 0;
    virtual int OnHostMessage(unsigned int request, int index, void* data) = 0;
    virtual void ReservedNotify(std::uint32_t word) = 0;
    virtual int OpenProject(const char* path) = 0;
    virtual int OpenProjectWithChip(const char* path) = 0;
    virtual int NewProject(std::uint32_t word) = 0;
    virtual int SaveProject(const char* path) = 0;
    virtual int Generate(const char* outputDirectory) = 0;
    virtual int GenerateExtra(std::uint32_t word) = 0;
    virtual bool Validate() = 0;
    virtual bool CheckExtra(std::uint32_t word) = 0;
    virtual int ReservedQuery(std::uint32_t first, std::uint32_t second) = 0;
};

class CKOVApCpuPlugin : public CKOVApPluginBase {
public:
    CKOVApCpuPlugin* AsCpuPlugin() override;
};
