// The kernel-object records as the host sees them: their kind codes, and their table of virtual
// operations called slot by slot from C (HostSlotCalls.c).
#include "HostSlotCalls.h"
#include "KernelObjectFields.h"
#include "XmlText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>

using namespace KernelObjectFields;

namespace {

using Node = boost::property_tree::ptree;

// Holds nothing; it only carries the record type, so that each TYPED_TEST below runs once for
// every type in Records.
template <typename Record> class KernelObjectTable : public testing::Test {
};

using Records = testing::Types<CKOVATask, CKOVASemaphore, CKOVAEventFlag, CKOVADataQueue, CKOVAMailbox,
    CKOVAFixedMemPool, CKOVAIsr, CKOVANonKnlIsr>;
TYPED_TEST_SUITE(KernelObjectTable, Records);

} // namespace

// The codes have gaps, from 4 to 8 and from 8 to 14, so they cannot be taken from a record's
// position in a list.
TEST(KernelObjectKind, WireNumbers)
{
    const std::pair<KernelObjectKind, std::uint32_t> cases[] = {
        { CKOVATask::kKind, 0 },
        { CKOVASemaphore::kKind, 1 },
        { CKOVAEventFlag::kKind, 2 },
        { CKOVADataQueue::kKind, 3 },
        { CKOVAMailbox::kKind, 4 },
        { CKOVAFixedMemPool::kKind, 8 },
        { CKOVAIsr::kKind, 14 },
        { CKOVANonKnlIsr::kKind, 15 },
    };
    for (const auto& [kind, wire] : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(kind), wire);
}

// The slot tests rest on this one: if a changed value equalled the reset value, a Reset or Assign
// that skipped the field would still pass.
TYPED_TEST(KernelObjectTable, ChangeEveryFieldLeavesNoFieldAtItsResetValue)
{
    const TypeParam fresh;
    TypeParam record;
    ChangeEveryField(record);
    EXPECT_EQ(EqualFieldCount(Fields(record), Fields(fresh)), 0u);
}

TYPED_TEST(KernelObjectTable, Slot1ResetRestoresEveryField)
{
    TypeParam record;
    ChangeEveryField(record);
    HostCallReset(&record);
    // The temporary record lives until the comparison is done, so the references in its tuple are
    // still valid.
    EXPECT_EQ(Fields(record), Fields(TypeParam()));
}

TYPED_TEST(KernelObjectTable, Slot2WriteSetsTheBaseAttributes)
{
    TypeParam record;
    ChangeEveryField(record);
    // Starts empty, so the attributes read below must have been created by the call.
    Node node;
    HostCallWrite(&record, &node);
    EXPECT_EQ(node.get<std::string>("<xmlattr>.name"), "a name longer than fifteen bytes");
    // The flag is written as a word, not as 1.
    EXPECT_EQ(node.get<std::string>("<xmlattr>.externaluse"), "true");
    EXPECT_EQ(node.get<std::string>("<xmlattr>.objname"), "an object name longer than fifteen bytes");
}

TYPED_TEST(KernelObjectTable, Slot3ReadsBothForms)
{
    TypeParam record;
    const Node description = ParseXml(R"(<o name="rx" externaluse="true" objname="the RX object"/>)");
    // The node has nothing but the base attributes, so the read must succeed without a record's
    // own settings.
    EXPECT_TRUE(HostCallRead(&record, &description, 0));
    EXPECT_EQ(record.name, "rx");
    EXPECT_TRUE(record.externalUse);
    EXPECT_EQ(record.objectName, "the RX object");

    // By now the record differs from a new one, so a refused read that resets it, or changes it in
    // part, fails the comparison below.
    const TypeParam before = record;
    const Node system = ParseXml("<o><net_use>1</net_use></o>"); // no user object: every record refuses it
    EXPECT_FALSE(HostCallRead(&record, &system, 1));
    EXPECT_EQ(Fields(record), Fields(before));
}

TYPED_TEST(KernelObjectTable, Slot4IsUserObject)
{
    const TypeParam record;
    // The element's value decides, not its presence: net_use of 0 still means a user object.
    const Node user = ParseXml("<o><net_use>0</net_use></o>");
    const Node system = ParseXml("<o><devuse>1</devuse></o>");
    EXPECT_TRUE(HostCallIsUserObject(&record, &user));
    EXPECT_FALSE(HostCallIsUserObject(&record, &system));
}

TYPED_TEST(KernelObjectTable, Slot5AssignBaseCopiesOnlyTheBase)
{
    TypeParam source;
    ChangeEveryField(source);
    TypeParam target;
    HostCallAssignBase(&target, &source);
    EXPECT_EQ(BaseFields(target), BaseFields(source));
    // The source's id differs from the reset value, so an id equal to a new record's shows that
    // the copy stopped at the base.
    EXPECT_EQ(target.id, TypeParam().id);
}

// Both records are destroyed at the end of the test, so the target needs text blocks of its own: a
// shared block would be freed twice.
TYPED_TEST(KernelObjectTable, Slot6AssignCopiesEveryField)
{
    TypeParam source;
    ChangeEveryField(source);
    TypeParam target;
    HostCallAssign(&target, &source);
    EXPECT_EQ(Fields(target), Fields(source));
}

// Under AddressSanitizer a text block left behind shows as a leak and a second free as an error.
TYPED_TEST(KernelObjectTable, Slot0DestroysAndFreesWithFlag1)
{
    // Comes from new because the call with flag 1 also frees the memory; there is no delete here,
    // and the pointer is invalid afterwards.
    auto* record = new TypeParam;
    ChangeEveryField(*record);
    HostCallDestroy(record, 1);
}

TYPED_TEST(KernelObjectTable, Slot0OnlyDestroysWithFlag0)
{
    // A byte array has no alignment of its own to suit a record, hence alignas. The storage is on
    // the stack, so freeing it would be an error.
    alignas(TypeParam) unsigned char storage[sizeof(TypeParam)];
    auto* record = new (storage) TypeParam;
    ChangeEveryField(*record);
    const char* block = record->name.CStr(); // a heap block that the destructor frees
    EXPECT_NE(static_cast<const void*>(block), static_cast<const void*>(storage));
    // Nothing destroys an object made by placement new automatically, so this call is the only one
    // that releases its texts.
    HostCallDestroy(record, 0);
}
