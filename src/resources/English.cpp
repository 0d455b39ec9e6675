// The English resource library of the plug-in (language 1033): the string table in English and the
// dialog templates.
#include "resources/PageTemplates.h"
#include "resources/ResourceIds.h"

#include <iterator>

namespace {

const ResourceString kStrings[] = {
    { IDS_PAGE_CORE, "Core" },
    { IDS_PAGE_CLOCK, "Clock" },
    { IDS_PAGE_USART, "USART" },
    { IDS_PAGE_FSMC, "FSMC" },
    { IDS_PAGE_GPIO, "GPIO" },
    { IDS_PAGE_ETHERNET, "Ethernet" },
    { IDS_PAGE_TRACE, "Trace" },
    { IDS_TRACE_BUFFER, "Trace" },
    { IDS_DESCRIPTION_FILE_ERROR, "Error: File %s\nMessage: %s" },
    { IDS_LEVEL_OUT_OF_RANGE, "The interrupt level exceeds the levels the preemption priority allows." },
    { IDS_EMPTY_DEVICE_ID, "The device ID is empty." },
    { IDS_FLOW_LEVELS_NOT_FALLING, "The levels are not in the order receive buffer size > XOFF level > XON level." },
    { IDS_LEVEL_ABOVE_KERNEL,
        "The interrupt level is higher than the kernel interrupt level. (A smaller number is a higher priority.)" },
    { IDS_COLUMN_EXCEPTION_NUMBER, "Exception No." },
    { IDS_COLUMN_EXCEPTION_TYPE, "Exception type" },
    { IDS_COLUMN_HANDLER_ADDRESS, "Handler address" },
    { IDS_SUCCEEDED, "Succeeded" },
    { IDS_FAILED, "Failed" },
    { IDS_SYSCLK_TOO_HIGH, "Set SYSCLK to %lu[Hz] or less." },
    { IDS_HCLK_TOO_HIGH, "Set HCLK to %lu[Hz] or less." },
    { IDS_PCLK1_TOO_HIGH, "Set PCLK1 to %lu[Hz] or less." },
    { IDS_PCLK2_TOO_HIGH, "Set PCLK2 to %lu[Hz] or less." },
    { IDS_PLL_INPUT_OUT_OF_RANGE, "fpll_in (the PLL input frequency) must lie within %lu[Hz] - %lu[Hz]." },
    { IDS_PLL_OUTPUT_OUT_OF_RANGE, "fpll_out (the PLL output frequency) must lie within %lu[Hz] - %lu[Hz]." },
    { IDS_PLL48CK_TOO_HIGH, "Set PLL48CK to %lu[Hz] or less." },
    { IDS_PLL_NOT_ENABLED, "The PLL is selected as the system clock, but the PLL is not enabled." },
    { IDS_ETHERNET_HCLK_TOO_LOW, "With Ethernet in use, set HCLK to 25MHz or more." },
    { IDS_MCO1_TOO_HIGH, "Set MCO1 to 100MHz or less." },
    { IDS_MCO2_TOO_HIGH, "Set MCO2 to 100MHz or less." },
    { IDS_LOSSY_SAVE,
        "The project was not saved: the chip description could not be read or gives no peripheral counts, so saving "
        "would lose these settings of the opened project:" },
};

const ResourceTable kTable { kStrings, std::size(kStrings), nullptr, 0, nullptr, 0, nullptr, 0, PageTemplates::kDialogs,
    std::size(PageTemplates::kDialogs) };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kTable)
