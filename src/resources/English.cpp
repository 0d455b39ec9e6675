// The English resource library of the plug-in (language 1033): the string table in English and the
// dialog templates.
#include "resources/PageTemplates.h"

#include <iterator>

namespace {

const ResourceString kStrings[] = {
    { 104, "Core" },
    { 105, "Clock" },
    { 106, "USART" },
    { 107, "FSMC" },
    { 108, "GPIO" },
    { 109, "Ethernet" },
    { 110, "Trace" },
    { 111, "Trace" },
    { 112, "Error: File %s\nMessage: %s" },
    { 114, "The interrupt level exceeds the levels the preemption priority allows." },
    { 115, "The device ID is empty." },
    { 116, "The levels are not in the order receive buffer size > XOFF level > XON level." },
    { 117, "The interrupt level is higher than the kernel interrupt level. (A smaller number is a higher priority.)" },
    { 118, "Exception No." },
    { 119, "Exception type" },
    { 120, "Handler address" },
    { 121, "Succeeded" },
    { 122, "Failed" },
    { 123, "Set SYSCLK to %lu[Hz] or less." },
    { 124, "Set HCLK to %lu[Hz] or less." },
    { 125, "Set PCLK1 to %lu[Hz] or less." },
    { 126, "Set PCLK2 to %lu[Hz] or less." },
    { 127, "fpll_in (the PLL input frequency) must lie within %lu[Hz] - %lu[Hz]." },
    { 128, "fpll_out (the PLL output frequency) must lie within %lu[Hz] - %lu[Hz]." },
    { 129, "Set PLL48CK to %lu[Hz] or less." },
    { 130, "The PLL is selected as the system clock, but the PLL is not enabled." },
    { 131, "With Ethernet in use, set HCLK to 25MHz or more." },
    { 132, "Set MCO1 to 100MHz or less." },
    { 135, "Set MCO2 to 100MHz or less." },
    { 138,
        "The project was not saved: the chip description could not be read or gives no peripheral counts, so saving "
        "would lose these settings of the opened project:" },
};

const ResourceTable kTable { kStrings, std::size(kStrings), nullptr, 0, nullptr, 0, nullptr, 0, PageTemplates::kDialogs,
    std::size(PageTemplates::kDialogs) };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kTable)
