#include "description/CKOVAPavinRange.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinRange, DefaultsAndWholeDecimalBounds)
{
    struct Case {
        const char* xml;
        const char* name;
        std::int32_t lower;
        std::int32_t upper;
    };
    const Case cases[] = {
        { "<Range/>", "", 0, 0 },
        { R"(<Range name="SYSCLK" lower="0" upper="216000000"/>)", "SYSCLK", 0, 216000000 },
        { R"(<Range lower=" -5 " upper="0x10"/>)", "", -5, 0 },
        { R"(<Range lower="2147483648" upper="-2147483648"/>)", "", 0, -2147483647 - 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinRange range;
        range.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(range.GetKey(), c.name);
        EXPECT_EQ(range.Lower(), c.lower);
        EXPECT_EQ(range.Upper(), c.upper);
        EXPECT_EQ(range.AsRange(), &range);
    }
}
