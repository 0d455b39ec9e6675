#include "description/CKOVAPavinRadioButton.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinRadioButton, DefaultsAndAttributes)
{
    struct Case {
        const char* xml;
        const char* name;
        bool enable;
        const char* text;
        bool checked;
        const char* data;
    };
    const Case cases[] = {
        { "<RadioButton/>", "Radio1", true, "", false, "" },
        { R"(<RadioButton name="IDC_RD_EXT" enable="false" text="External" checked="true" data="2"/>)", "IDC_RD_EXT",
            false, "External", true, "2" },
        { R"(<RadioButton enable="yes" checked="TRUE"/>)", "Radio1", false, "", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinRadioButton button;
        button.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(button.GetKey(), c.name);
        EXPECT_EQ(button.Enabled(), c.enable);
        EXPECT_EQ(button.Text(), c.text);
        EXPECT_EQ(button.Checked(), c.checked);
        EXPECT_EQ(button.ValueText(), c.data);
        EXPECT_EQ(button.AsRadioButton(), &button);
    }
}
