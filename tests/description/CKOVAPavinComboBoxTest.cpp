#include "description/CKOVAPavinComboBox.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinComboBox, DefaultsAndAttributes)
{
    struct Case {
        const char* xml;
        const char* name;
        bool enable;
        std::int32_t selectedIndex;
        std::size_t items;
    };
    const Case cases[] = {
        { "<ComboBox/>", "ComboBox1", true, 0, 1 },
        { R"(<ComboBox name="IDC_CB" enable="false" selectedindex="2"><Item/><Item/><Item/></ComboBox>)", "IDC_CB",
            false, 2, 3 },
        { R"(<ComboBox selectedindex="0x1" enable="TRUE"><item/><Item/></ComboBox>)", "ComboBox1", false, 0, 1 },
        { R"(<ComboBox selectedindex="-1"/>)", "ComboBox1", true, -1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinComboBox combo;
        combo.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(combo.GetKey(), c.name);
        EXPECT_EQ(combo.Enabled(), c.enable);
        EXPECT_EQ(combo.SelectedIndex(), c.selectedIndex);
        EXPECT_EQ(combo.Items().size(), c.items);
        EXPECT_EQ(combo.ChildCount(), 0u);
    }
}

TEST(CKOVAPavinComboBox, EmptyListGetsOneEmptyItem)
{
    CKOVAPavinComboBox combo;
    combo.Parse(ParseXml("<ComboBox/>"), nullptr);
    ASSERT_EQ(combo.Items().size(), 1u);
    EXPECT_EQ(combo.Items()[0].text, "");
    EXPECT_EQ(combo.Items()[0].data, "0");
}

TEST(CKOVAPavinComboBox, ItemTextsInCodePage932)
{
    CKOVAPavinComboBox combo;
    // The texts are written in UTF-8: "使用しない", "ＨＳＥ", a text with no Shift_JIS form, plain ASCII.
    combo.Parse(ParseXml("<ComboBox>"
                         "<Item text=\"\xE4\xBD\xBF\xE7\x94\xA8\xE3\x81\x97\xE3\x81\xAA\xE3\x81\x84\" data=\"0\"/>"
                         "<Item text=\"\xEF\xBC\xA8\xEF\xBC\xB3\xEF\xBC\xA5\"/>"
                         "<Item text=\"\xF0\x9F\x98\x80!\" data=\"x\"/>"
                         "<Item text=\"PLL\" data=\"2\"/>"
                         "</ComboBox>"),
        nullptr);

    struct Case {
        std::string text;
        std::string data;
    };
    const Case expected[] = {
        { "\x8E\x67\x97\x70\x82\xB5\x82\xC8\x82\xA2", "0" },
        { "\x82\x67\x82\x72\x82\x64", "0" },
        { "\xF0\x9F\x98\x80!", "x" }, // kept as its bytes
        { "PLL", "2" },
    };
    ASSERT_EQ(combo.Items().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(combo.Items()[i].text, expected[i].text);
        EXPECT_EQ(combo.Items()[i].data, expected[i].data);
    }
}

TEST(CKOVAPavinComboBox, FindItemByData)
{
    CKOVAPavinComboBox combo;
    combo.Parse(ParseXml(R"(<ComboBox>
        <Item data="0x10"/><Item data="2"/><Item data="abc"/><Item data="0x80000000"/><Item data="-1"/>
    </ComboBox>)"),
        nullptr);

    struct Case {
        std::uint32_t value;
        std::size_t position;
    };
    const Case cases[] = {
        { 0, 2 }, { 16, 0 }, { 2, 1 }, { 0x80000000u, 3 }, // found by its value, though it fits no signed number
        { 0xFFFFFFFFu, 4 }, { 7, 5 }, // none: the end of the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(combo.FindItemByData(c.value), c.position);
    }
}
