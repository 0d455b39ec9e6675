#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>

TEST(CString, FormatsAndConcatenates)
{
    CString text;
    text.Format("%s%d", "USART", 3);
    EXPECT_STREQ(text, "USART3");
    text += CString(" : ");
    EXPECT_EQ(text, CString("USART3 : "));
    EXPECT_EQ(text.GetLength(), 9);

    CString longText;
    longText.Format("%s", std::string(1000, 'x').c_str());
    EXPECT_EQ(longText.GetLength(), 1000);
}

TEST(CString, NullIsEmpty)
{
    CString text(static_cast<const char*>(nullptr));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(text.LoadString(99999));
    EXPECT_TRUE(text.IsEmpty());
}
