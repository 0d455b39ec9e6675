/*
 * Checks how a device driver's init function, script files, copy files and operations are read
 * from XML, cleared and copied. ReadDriverNode and the Read method are run on the same nodes, the
 * first on a driver that already holds data and the second on a new one. ReadFileList, by
 * contrast, adds to the list it is given. Entries keep their document order throughout.
 */
#include "description/CKOVADeviceDriver.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace CPU;

namespace {

using Texts = std::vector<std::string>;

} // namespace

TEST(CKOVADeviceDriver, ReadsADriverNode)
{
    struct Case {
        const char* name;
        const char* xml;
        std::string init;
        Texts scripts;
        Texts copies;
        Texts operations;
    };
    // A repeated init replaces the earlier one, whereas repeated ScriptFiles groups are joined:
    // a.c.lua and b.h.lua from the first, then c.lua from the second. Tags match by exact case, so
    // Init and File are ignored. An empty file or operation element still adds an entry, an empty
    // string. The $(ROOT) text is stored as written, without expansion.
    const Case cases[] = {
        { "empty", "<Driver/>", "", {}, {}, {} },
        { "last init wins", "<Driver><init>a</init><init>b</init></Driver>", "b", {}, {}, {} },
        { "operations in order",
            "<Driver><operation>open</operation><operation>close</operation><operation>ioctl</operation></Driver>", "",
            {}, {}, { "open", "close", "ioctl" } },
        { "file lists",
            R"(<Driver><ScriptFiles><file>a.c.lua</file><file>b.h.lua</file></ScriptFiles>
                <CopyFiles><file>$(ROOT)\src\x.c</file></CopyFiles><ScriptFiles><file>c.lua</file></ScriptFiles>
                </Driver>)",
            "", { "a.c.lua", "b.h.lua", "c.lua" }, { "$(ROOT)\\src\\x.c" }, {} },
        { "exact tags", "<Driver><Init>a</Init><ScriptFiles><File>x</File></ScriptFiles><copyfiles/></Driver>", "", {},
            {}, {} },
        { "empty file", "<Driver><CopyFiles><file/></CopyFiles><operation/></Driver>", "", {}, { "" }, { "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKOVADeviceDriver driver;
        // Old values in all four members prove that ReadDriverNode starts from a cleared driver.
        // For the empty node nothing may remain, not even the old init function.
        driver.initFunction = "old";
        driver.scriptFiles = { "old.lua" };
        driver.copyFiles = { "old.c" };
        driver.operations = { "old" };
        ReadDriverNode(driver, ParseXml(c.xml));
        EXPECT_EQ(driver.initFunction, c.init);
        EXPECT_EQ(driver.scriptFiles, c.scripts);
        EXPECT_EQ(driver.copyFiles, c.copies);
        EXPECT_EQ(driver.operations, c.operations);

        // The method must give the same result as the free function for the members compared here.
        CKOVADeviceDriver read;
        read.Read(ParseXml(c.xml));
        EXPECT_EQ(read.scriptFiles, c.scripts);
        EXPECT_EQ(read.initFunction, c.init);
    }
}

TEST(CKOVADeviceDriver, ReadFileListAppends)
{
    // The existing entry stays in front, and the element named other is skipped, giving first, a,
    // c.
    Texts list { "first" };
    ReadFileList(list, ParseXml("<CopyFiles><file>a</file><other>b</other><file>c</file></CopyFiles>"));
    EXPECT_EQ(list, (Texts { "first", "a", "c" }));
}

TEST(CKOVADeviceDriver, ClearAndAssign)
{
    CKOVADeviceDriver driver;
    driver.Read(ParseXml("<Driver><init>i</init><operation>o</operation><CopyFiles><file>f</file></CopyFiles>"
                         "<ScriptFiles><file>s</file></ScriptFiles></Driver>"));
    CKOVADeviceDriver copy(driver);
    CKOVADeviceDriver assigned;
    assigned.Assign(driver);
    // Clearing the original after both copies were made shows that they hold their own strings and
    // lists. Were the storage shared, the loop below would find them empty.
    driver.Clear();
    EXPECT_TRUE(driver.initFunction.empty());
    EXPECT_TRUE(driver.scriptFiles.empty());
    EXPECT_TRUE(driver.copyFiles.empty());
    EXPECT_TRUE(driver.operations.empty());
    for (const CKOVADeviceDriver* other : { &copy, &assigned }) {
        EXPECT_EQ(other->initFunction, "i");
        EXPECT_EQ(other->operations, Texts { "o" });
        EXPECT_EQ(other->copyFiles, Texts { "f" });
        EXPECT_EQ(other->scriptFiles, Texts { "s" });
    }
}
