// A library with a string table and version strings, loaded by the module tests.
#include "platform/Resources.h"

namespace {

const ResourceString kStrings[] = { { 7, "from the resource library" } };

const ResourceVersionString kVersionStrings[] = {
    { "041104b0", "ProductName", "Resource library" },
    { "041104b0", "FileVersion", "2.0.0.0" },
};

const ResourceTable kResources { kStrings, 1, kVersionStrings, 2 };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kResources)
