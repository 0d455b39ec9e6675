#include "frame/CKOVApPluginBase.h"

CKOVApPluginBase::~CKOVApPluginBase() = default;

void* CKOVApPluginBase::AsFirstPluginType() { return nullptr; }

CKOVApCpuPlugin* CKOVApPluginBase::AsCpuPlugin() { return nullptr; }

void* CKOVApPluginBase::AsThirdPluginType() { return nullptr; }

void* CKOVApPluginBase::AsFourthPluginType() { return nullptr; }

void* CKOVApPluginBase::AsFifthPluginType() { return nullptr; }

void* CKOVApPluginBase::AsSixthPluginType() { return nullptr; }

CKOVApCpuPlugin* CKOVApCpuPlugin::AsCpuPlugin() { return this; }
