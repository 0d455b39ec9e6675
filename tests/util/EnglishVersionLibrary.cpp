// A library whose version resource has only the English string table.
#include "platform/Resources.h"

namespace {

const ResourceVersionString kVersionStrings[] = {
    { "040904b0", "ProductName", "English product" },
    { "040904b0", "FileVersion", "1.0.0.0" },
    { "040904b0", "SpecialBuild", "English build" },
    { "040904b0", "LegalCopyright", "Copyright (C) English" },
    { "040904b0", "FileDescription", "English description" },
};

const ResourceTable kResources { nullptr, 0, kVersionStrings, sizeof kVersionStrings / sizeof kVersionStrings[0] };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kResources)
