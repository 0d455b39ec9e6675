/*
 * Checks what kernel objects share: the base attributes in XML, the test for user objects, and
 * copying of the base part. CKOVATask and CKOVASemaphore serve as concrete objects for this.
 * Reading and writing use XML attributes, not child elements. Copying the base works across the
 * two classes because it leaves the ID of the target untouched.
 */
#include "description/CKOVAKernelObjBase.h"

#include "description/CKOVASemaphore.h"
#include "description/CKOVATask.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVASemaphore;
using Kernel::Balvony::CKOVATask;

TEST(CKOVAKernelObjBase, DescriptionFormReadsTheBaseAttributes)
{
    struct Case {
        const char* xml;
        const char* name;
        bool externalUse;
        const char* objectName;
    };
    // Both true and 1 switch externaluse on. An unknown word such as yes gives false, as does a
    // missing attribute.
    const Case cases[] = {
        { "<Task/>", "", false, "" },
        { R"(<Task name="rx" externaluse="true" objname="RX task"/>)", "rx", true, "RX task" },
        { R"(<Task externaluse="1"/>)", "", true, "" }, { R"(<Task externaluse="0"/>)", "", false, "" },
        { R"(<Task externaluse="yes"/>)", "", false, "" },
        { R"(<Task><name>child</name></Task>)", "", false, "" }, // attributes only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVATask task;
        EXPECT_TRUE(task.Read(ParseXml(c.xml), KernelObjectForm::Description));
        EXPECT_EQ(task.name, c.name);
        EXPECT_EQ(task.externalUse, c.externalUse);
        EXPECT_EQ(task.objectName, c.objectName);
        EXPECT_TRUE(task.flag1);
        EXPECT_TRUE(task.flag2);
    }
}

TEST(CKOVAKernelObjBase, WriteSetsOnlyTheBaseAttributes)
{
    CKOVATask task;
    task.name = "rx";
    task.externalUse = true;
    // Twenty characters exceed the small in-object buffer of common string implementations, so a
    // longer text is covered as well.
    task.objectName = std::string(20, 'o');
    task.id = "ID_RX";
    auto node = ParseXml(R"(<Task name="old" other="kept" externaluse="false"/>)");
    task.Write(node);

    const auto& attributes = node.get_child("<xmlattr>");
    // The node starts with three attributes. Write replaces name and externaluse, adds objname and
    // leaves other alone, which makes four. Appending instead of replacing would give six.
    EXPECT_EQ(attributes.size(), 4u);
    EXPECT_EQ(attributes.get<std::string>("name"), "rx");
    EXPECT_EQ(attributes.get<std::string>("externaluse"), "true");
    EXPECT_EQ(attributes.get<std::string>("objname"), std::string(20, 'o'));
    EXPECT_EQ(attributes.get<std::string>("other"), "kept");
    EXPECT_EQ(node.size(), 1u); // neither the ID nor the class fields

    task.externalUse = false;
    // A second Write to the same node must turn true back into false, so the value is written out
    // even when it is the default.
    task.Write(node);
    EXPECT_EQ(node.get<std::string>("<xmlattr>.externaluse"), "false");
}

TEST(CKOVAKernelObjBase, IsUserObject)
{
    struct Case {
        const char* xml;
        bool expected;
    };
    // Any one non-zero marker makes the object a non-user one, including 2 and -1. Text that is no
    // number, such as abc, counts as not set, and so does 0x1, since the markers are read as
    // decimal. Spaces around 0 do no harm, and NET_USE in capitals is not recognised.
    const Case cases[] = {
        { "<o/>", true },
        { "<o><net_use>0</net_use><devuse>0</devuse><system_use>0</system_use></o>", true },
        { "<o><net_use>1</net_use></o>", false },
        { "<o><devuse>2</devuse></o>", false },
        { "<o><system_use>-1</system_use></o>", false },
        { "<o><net_use>abc</net_use></o>", true },
        { "<o><net_use> 0 </net_use><devuse>0x1</devuse></o>", true },
        { "<o><NET_USE>1</NET_USE></o>", true },
    };
    // One task serves all rows, as the answer depends on the node passed in.
    CKOVATask task;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(task.IsUserObject(ParseXml(c.xml)), c.expected);
    }
}

TEST(CKOVAKernelObjBase, AssignBaseCopiesOnlyTheBase)
{
    CKOVATask source;
    source.flag1 = false;
    source.flag2 = false;
    source.externalUse = true;
    source.name = "a name longer than fifteen bytes";
    source.objectName = "obj";
    source.id = "ID_SOURCE";
    source.priority = 9;

    CKOVASemaphore target;
    // Source and target are of different classes, so just the shared members can cross over. The
    // semaphore keeps its default ID_SEM instead of taking ID_SOURCE.
    target.AssignBase(source);
    EXPECT_FALSE(target.flag1);
    EXPECT_FALSE(target.flag2);
    EXPECT_TRUE(target.externalUse);
    EXPECT_EQ(target.name, "a name longer than fifteen bytes");
    EXPECT_EQ(target.objectName, "obj");
    EXPECT_EQ(target.id, "ID_SEM");

    // Reset also covers the base part, undoing what AssignBase brought in.
    target.Reset();
    EXPECT_TRUE(target.flag1);
    EXPECT_FALSE(target.externalUse);
    EXPECT_TRUE(target.name.IsEmpty());
}
