#include "stm32f7/document/CKOVAMemUsageList.h"

#include <gtest/gtest.h>

TEST(CKOVAMemUsageList, AnItemOfTheSameNameIsReplaced)
{
    CKOVAMemUsageList list;
    list.SetItem("trace", 1);
    list.SetItem("other", 2);
    list.SetItem("trace", 3);
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].name, "trace");
    EXPECT_EQ(list.Items()[0].size, 3);
    EXPECT_EQ(list.Items()[1].size, 2);
    list.SetItem("Trace", 4); // names compare exactly
    EXPECT_EQ(list.Items().size(), 3u);
    list.Clear();
    EXPECT_TRUE(list.Items().empty());
}
