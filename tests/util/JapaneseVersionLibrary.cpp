// A library whose version resource has the Japanese string table without SpecialBuild, and an English table
// whose texts must never be read.
#include "platform/Resources.h"

namespace {

const ResourceVersionString kVersionStrings[] = {
    { "040904b0", "ProductName", "English product" },
    { "040904b0", "SpecialBuild", "English build" },
    { "041104b0", "ProductName", "試験用プラグイン" },
    { "041104b0", "FileVersion", "1.2.3.4" },
    { "041104b0", "LegalCopyright", "Copyright (C) 試験" },
    { "041104b0", "FileDescription", "版情報の読み出し試験" },
};

const ResourceTable kResources { nullptr, 0, kVersionStrings, sizeof kVersionStrings / sizeof kVersionStrings[0] };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kResources)
