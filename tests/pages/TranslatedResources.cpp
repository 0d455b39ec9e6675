// A resource library of the page tests whose USART word is not the plug-in's, with the plug-in's
// dialog templates.
#include "resources/PageTemplates.h"
#include "resources/ResourceIds.h"

#include <iterator>

namespace {

const ResourceString kStrings[] = {
    { IDS_PAGE_USART, "Serial" },
};

const ResourceTable kTable { kStrings, std::size(kStrings), nullptr, 0, nullptr, 0, nullptr, 0, PageTemplates::kDialogs,
    std::size(PageTemplates::kDialogs) };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kTable)
