#include "description/CKOVATask.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVATask;

namespace {

struct TaskFields {
    std::string id = "ID_TASK";
    std::string function = "Task";
    std::int32_t priority = 1;
    std::string extendedInformation;
    std::int32_t attributeBit0 = 0;
    std::int32_t attributeBits12 = 2;
    std::int32_t userAttribute = 0;
    std::int32_t stackSize = 256;
    std::string sharedStackId;
    bool useSharedStack = false;
    bool usePrivilege = false;
    std::string privilegedSection = "PRIVSEC_TASK";
};

void ExpectFields(const CKOVATask& task, const TaskFields& expected)
{
    EXPECT_EQ(task.id, expected.id);
    EXPECT_EQ(task.function, expected.function);
    EXPECT_EQ(task.priority, expected.priority);
    EXPECT_EQ(task.extendedInformation, expected.extendedInformation);
    EXPECT_EQ(task.attributeBit0, expected.attributeBit0);
    EXPECT_EQ(task.attributeBits12, expected.attributeBits12);
    EXPECT_EQ(task.userAttribute, expected.userAttribute);
    EXPECT_EQ(task.stackSize, expected.stackSize);
    EXPECT_EQ(task.sharedStackId, expected.sharedStackId);
    EXPECT_EQ(task.useSharedStack, expected.useSharedStack);
    EXPECT_EQ(task.usePrivilege, expected.usePrivilege);
    EXPECT_EQ(task.privilegedSection, expected.privilegedSection);
}

template <typename Change> TaskFields Changed(Change change)
{
    TaskFields fields;
    change(fields);
    return fields;
}

} // namespace

TEST(CKOVATask, ConstructionAndResetGiveTheResetValues)
{
    CKOVATask task;
    KernelObjectFields::ExpectBaseResetState(task);
    ExpectFields(task, TaskFields());

    KernelObjectFields::ChangeEveryField(task);
    task.Reset();
    KernelObjectFields::ExpectBaseResetState(task);
    ExpectFields(task, TaskFields());
}

TEST(CKOVATask, DescriptionForm)
{
    struct Case {
        const char* name;
        const char* xml;
        TaskFields expected;
    };
    const Case cases[] = {
        { "no children", "<Task/>", TaskFields() },
        { "every child",
            R"(<Task CFG_TSKID="ID_ETH_RX"><CFG_TASK>eth_rx</CFG_TASK><CFG_ITSKPRI>3</CFG_ITSKPRI>
                <CFG_TSKEXINF>0</CFG_TSKEXINF><CFG_STKSZ>1024</CFG_STKSZ><CFG_TSKATR>1</CFG_TSKATR>
                <CFG_SSTKID>SSTK_1</CFG_SSTKID><CFG_USESSTK>1</CFG_USESSTK><CFG_TSK_USEPRIV>true</CFG_TSK_USEPRIV>
                <CFG_TSK_PRIVSEC>PRIV_ETH</CFG_TSK_PRIVSEC><CFG_TSKATR_USR>5</CFG_TSKATR_USR></Task>)",
            { "ID_ETH_RX", "eth_rx", 3, "0", 1, 0, 5, 1024, "SSTK_1", true, true, "PRIV_ETH" } },
        { "attribute 3", "<Task><CFG_TSKATR>3</CFG_TSKATR></Task>", Changed([](TaskFields& f) {
             f.attributeBit0 = 1;
             f.attributeBits12 = 2;
         }) },
        { "attribute 8", "<Task><CFG_TSKATR>8</CFG_TSKATR></Task>",
            Changed([](TaskFields& f) { f.attributeBits12 = 0; }) },
        { "attribute unreadable", "<Task><CFG_TSKATR>x</CFG_TSKATR></Task>", TaskFields() },
        { "priority 0x10", "<Task><CFG_ITSKPRI>0x10</CFG_ITSKPRI></Task>", TaskFields() },
        { "priority empty", "<Task><CFG_ITSKPRI></CFG_ITSKPRI></Task>", TaskFields() },
        { "priority with blanks", "<Task><CFG_ITSKPRI> 7 </CFG_ITSKPRI></Task>",
            Changed([](TaskFields& f) { f.priority = 7; }) },
        { "priority negative", "<Task><CFG_ITSKPRI>-3</CFG_ITSKPRI></Task>",
            Changed([](TaskFields& f) { f.priority = -3; }) },
        { "stack size unreadable", "<Task><CFG_STKSZ>1k</CFG_STKSZ></Task>", TaskFields() },
        { "empty ID attribute", R"(<Task CFG_TSKID=""/>)", Changed([](TaskFields& f) { f.id = ""; }) },
        { "empty function", "<Task><CFG_TASK/></Task>", Changed([](TaskFields& f) { f.function = ""; }) },
        { "last child decides", "<Task><CFG_TASK>a</CFG_TASK><CFG_TASK>b</CFG_TASK></Task>",
            Changed([](TaskFields& f) { f.function = "b"; }) },
        { "tags are exact", "<Task><cfg_task>a</cfg_task><CFG_USESSTK>yes</CFG_USESSTK></Task>", TaskFields() },
        { "kernel-form children are not read", "<Task><name>a</name><priority>5</priority></Task>", TaskFields() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKOVATask task;
        EXPECT_TRUE(task.Read(ParseXml(c.xml), KernelObjectForm::Description));
        ExpectFields(task, c.expected);
    }
}

TEST(CKOVATask, KernelForm)
{
    struct Case {
        const char* name;
        const char* xml;
        bool result;
        TaskFields expected;
    };
    const Case cases[] = {
        { "every child",
            R"(<task id="ID_K" name="attribute name"><name>k_task</name><priority>6</priority>
                <extended_info>9</extended_info><local_stack_size>512</local_stack_size><attribute>7</attribute>
                <shared_stack><use>true</use><id>SSTK_K</id></shared_stack></task>)",
            true, { "ID_K", "k_task", 6, "9", 1, 6, 0, 512, "SSTK_K", true, false, "PRIVSEC_TASK" } },
        { "no id attribute", "<task/>", true, TaskFields() },
        { "shared stack not used", "<task><shared_stack><use>0</use><id>S</id></shared_stack></task>", true,
            TaskFields() },
        { "shared stack unreadable", "<task><shared_stack><use>maybe</use><id>S</id></shared_stack></task>", true,
            TaskFields() },
        { "shared stack without id", "<task><shared_stack><use>1</use></shared_stack></task>", true,
            Changed([](TaskFields& f) { f.useSharedStack = true; }) },
        { "network object", "<task id=\"ID_N\"><net_use>1</net_use><priority>6</priority></task>", false,
            TaskFields() },
        { "unreadable use counts as 0", "<task><net_use>abc</net_use><priority>6</priority></task>", true,
            Changed([](TaskFields& f) { f.priority = 6; }) },
        { "description children are not read", "<task><CFG_TASK>a</CFG_TASK></task>", true, TaskFields() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKOVATask task;
        EXPECT_EQ(task.Read(ParseXml(c.xml), KernelObjectForm::Kernel), c.result);
        ExpectFields(task, c.expected);
        EXPECT_TRUE(task.name.IsEmpty()); // the kernel form reads no base attribute
    }
}

TEST(CKOVATask, RefusedKernelFormLeavesTheRecord)
{
    CKOVATask task;
    task.priority = 12;
    task.function = "kept";
    EXPECT_FALSE(task.Read(
        ParseXml("<task><devuse>1</devuse><name>x</name><priority>3</priority></task>"), KernelObjectForm::Kernel));
    EXPECT_EQ(task.priority, 12);
    EXPECT_EQ(task.function, "kept");
}

TEST(CKOVATask, CopyAndAssignCarryEveryField)
{
    CKOVATask source;
    source.Read(ParseXml(R"(<Task name="n" externaluse="true" objname="o" CFG_TSKID="ID_A">
        <CFG_TASK>a_function_name_of_some_length</CFG_TASK><CFG_TSKATR>7</CFG_TSKATR><CFG_USESSTK>1</CFG_USESSTK>
        </Task>)"),
        KernelObjectForm::Description);
    source.flag1 = false;

    CKOVATask copy(source);
    CKOVATask assigned;
    assigned.Assign(source);
    for (const CKOVATask* task : { &copy, &assigned }) {
        EXPECT_FALSE(task->flag1);
        EXPECT_TRUE(task->externalUse);
        EXPECT_EQ(task->name, "n");
        EXPECT_EQ(task->objectName, "o");
        ExpectFields(
            *task, { "ID_A", "a_function_name_of_some_length", 1, "", 1, 6, 0, 256, "", true, false, "PRIVSEC_TASK" });
    }
    assigned.Assign(assigned);
    EXPECT_EQ(assigned.function, "a_function_name_of_some_length");
}
