// A library with a one-entry string table, loaded by the module tests.
#include "platform/Resources.h"

namespace {

const ResourceString kStrings[] = { { 7, "from the string library" } };

const ResourceTable kResources { kStrings, 1 };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kResources)
