#include "description/CKOVAPavinTextBox.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinTextBox, DefaultsAndAttributes)
{
    struct Case {
        const char* xml;
        const char* name;
        bool enable;
        const char* text;
    };
    const Case cases[] = {
        { "<TextBox/>", "TextBox1", true, "" },
        { R"(<TextBox name="IDC_ED_ID" enable="false" text=" UART 1 "/>)", "IDC_ED_ID", false, " UART 1 " },
        { R"(<TextBox enable="on"/>)", "TextBox1", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinTextBox box;
        box.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(box.GetKey(), c.name);
        EXPECT_EQ(box.Enabled(), c.enable);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.AsTextBox(), &box);
    }
}
