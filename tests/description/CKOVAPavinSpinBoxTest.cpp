#include "description/CKOVAPavinSpinBox.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinSpinBox, DefaultsAndNumberAttributes)
{
    struct Case {
        const char* xml;
        const char* name;
        bool enable;
        std::int32_t lower;
        std::int32_t upper;
        std::int32_t pos;
        std::int32_t base;
    };
    const Case cases[] = {
        { "<SpinBox/>", "SpinBox1", true, 0, 100, 0, 10 },
        { R"(<SpinBox name="IDC_SPIN" enable="false" lower="-10" upper="20" pos="5" base="16"/>)", "IDC_SPIN", false,
            -10, 20, 5, 16 },
        { R"(<SpinBox lower="0x10" upper=" 50 " pos="12abc" base=""/>)", "SpinBox1", true, 0, 50, 0, 10 },
        { R"(<SpinBox upper="99999999999" pos="+3" enable="True"/>)", "SpinBox1", false, 0, 100, 3, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinSpinBox spin;
        spin.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(spin.GetKey(), c.name);
        EXPECT_EQ(spin.Enabled(), c.enable);
        EXPECT_EQ(spin.Lower(), c.lower);
        EXPECT_EQ(spin.Upper(), c.upper);
        EXPECT_EQ(spin.Pos(), c.pos);
        EXPECT_EQ(spin.Base(), c.base);
    }
}

TEST(CKOVAPavinSpinBox, AccelSteps)
{
    struct Case {
        const char* xml;
        std::vector<std::pair<std::int32_t, std::int32_t>> steps;
    };
    const Case cases[] = {
        { "<SpinBox/>", { { 1000, 1 } } },
        { R"(<SpinBox><Accel sec="0" inc="5"/><Accel sec="2"/><Accel inc="x"/></SpinBox>)",
            { { 0, 5 }, { 2, 1 }, { 1000, 1 } } },
        { R"(<SpinBox><accel sec="0" inc="5"/><Item/></SpinBox>)", { { 1000, 1 } } }, // tags are exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinSpinBox spin;
        spin.Parse(ParseXml(c.xml), nullptr);
        std::vector<std::pair<std::int32_t, std::int32_t>> steps;
        for (const SpinAccel& step : spin.Accel())
            steps.emplace_back(step.sec, step.inc);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(spin.ChildCount(), 0u);
    }
}

TEST(CKOVAPavinSpinBox, ParsingAgainReplacesTheSteps)
{
    CKOVAPavinSpinBox spin;
    spin.Parse(ParseXml(R"(<SpinBox><Accel sec="0" inc="5"/><Accel sec="1" inc="6"/></SpinBox>)"), nullptr);
    spin.Parse(ParseXml(R"(<SpinBox><Accel sec="3" inc="7"/></SpinBox>)"), nullptr);
    ASSERT_EQ(spin.Accel().size(), 1u);
    EXPECT_EQ(spin.Accel()[0].inc, 7);
}
