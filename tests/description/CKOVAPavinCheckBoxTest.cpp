#include "description/CKOVAPavinCheckBox.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinCheckBox, DefaultsAndAttributes)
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
        { "<CheckBox/>", "CheckBox1", true, "", false, "0" },
        { R"(<CheckBox name="IDC_CHK" enable="false" text="Use" checked="true" data="0x10"/>)", "IDC_CHK", false, "Use",
            true, "0x10" },
        { R"(<CheckBox enable="TRUE" checked="yes"/>)", "CheckBox1", false, "", false, "0" },
        { R"(<CheckBox enable="1" checked=" true"/>)", "CheckBox1", false, "", false, "0" },
        { R"(<CheckBox enable="true" checked="True" data=""/>)", "CheckBox1", true, "", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinCheckBox box;
        box.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(box.GetKey(), c.name);
        EXPECT_EQ(box.Enabled(), c.enable);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.Checked(), c.checked);
        EXPECT_EQ(box.ValueText(), c.data);
    }
}

TEST(CKOVAPavinCheckBox, ConstructedState)
{
    CKOVAPavinCheckBox box;
    EXPECT_EQ(box.GetKey(), "CheckBox1");
    EXPECT_TRUE(box.Enabled());
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.ValueText(), "");
    EXPECT_EQ(box.AsCheckBox(), &box);
    EXPECT_EQ(box.AsRadioButton(), nullptr);
}
