// Test helpers for the kernel-object records: every field of a record as one tuple, and a change
// of every field to a value that no Reset gives (texts longer than 15 bytes, so that they own a
// heap block).
#pragma once

#include "description/CKOVADataQueue.h"
#include "description/CKOVAEventFlag.h"
#include "description/CKOVAFixedMemPool.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAMailbox.h"
#include "description/CKOVANonKnlIsr.h"
#include "description/CKOVASemaphore.h"
#include "description/CKOVATask.h"

#include <gtest/gtest.h>

#include <tuple>

namespace KernelObjectFields {

using namespace Kernel;
using namespace Kernel::Balvony;

// std::tie holds references, not copies: the tuple shows the record's present values and must not
// be used after the record is gone. A tuple of a temporary is good only within the same full
// expression.
inline auto BaseFields(const CKOVAKernelObjBase& r)
{
    return std::tie(r.flag1, r.flag2, r.externalUse, r.name, r.objectName);
}

// The base part of a new record: flags 1 and 1, no external use, empty name and object name.
inline void ExpectBaseResetState(const CKOVAKernelObjBase& r)
{
    // EXPECT rather than ASSERT, so one run reports all the base fields that are wrong.
    EXPECT_TRUE(r.flag1);
    EXPECT_TRUE(r.flag2);
    EXPECT_FALSE(r.externalUse);
    EXPECT_TRUE(r.name.IsEmpty());
    EXPECT_TRUE(r.objectName.IsEmpty());
}

// Gives each base field the opposite of what ExpectBaseResetState asks for: true flags become
// false, false becomes true, and the empty texts are filled.
inline void ChangeBase(CKOVAKernelObjBase& r)
{
    r.flag1 = false;
    r.flag2 = false;
    r.externalUse = true;
    r.name = "a name longer than fifteen bytes";
    r.objectName = "an object name longer than fifteen bytes";
}

// Joining two tuples of references gives one tuple of references, base fields first. A field added
// to the record has to be listed here and changed in ChangeEveryField, or the tests that compare
// whole records do not notice it.
inline auto Fields(const CKOVATask& r)
{
    return std::tuple_cat(BaseFields(r),
        std::tie(r.id, r.function, r.priority, r.extendedInformation, r.attributeBit0, r.attributeBits12,
            r.userAttribute, r.stackSize, r.sharedStackId, r.useSharedStack, r.usePrivilege, r.privilegedSection));
}

// Each value must differ from the one a new record has, or a reset or copy that skips the field
// goes unnoticed. Here priority goes from 1 to 7, attributeBits12 from 2 to 4 and stackSize from
// 256 to 1024.
inline void ChangeEveryField(CKOVATask& r)
{
    ChangeBase(r);
    r.id = "ID_TASK_CHANGED_LONG";
    r.function = "a changed task function";
    r.priority = 7;
    r.extendedInformation = "changed extended information";
    r.attributeBit0 = 1;
    r.attributeBits12 = 4;
    r.userAttribute = 5;
    r.stackSize = 1024;
    r.sharedStackId = "ID_SHARED_STACK_CHANGED";
    r.useSharedStack = true;
    r.usePrivilege = true;
    r.privilegedSection = "PRIVSEC_CHANGED_LONG";
}

inline auto Fields(const CKOVASemaphore& r)
{
    return std::tuple_cat(BaseFields(r), std::tie(r.id, r.initialCount, r.maximumCount, r.attribute));
}

inline void ChangeEveryField(CKOVASemaphore& r)
{
    ChangeBase(r);
    r.id = "ID_SEM_CHANGED_LONG";
    r.initialCount = 3;
    // A new semaphore has 255 here, so 9 counts as a change.
    r.maximumCount = 9;
    r.attribute = 1;
}

inline auto Fields(const CKOVAEventFlag& r)
{
    return std::tuple_cat(BaseFields(r), std::tie(r.id, r.attribute, r.initialPattern));
}

inline void ChangeEveryField(CKOVAEventFlag& r)
{
    ChangeBase(r);
    r.id = "ID_FLG_CHANGED_LONG";
    r.attribute = 5;
    // Sets the highest and the lowest bit, so a copy that loses either end of the 32 bits shows.
    r.initialPattern = 0x80000001u;
}

inline auto Fields(const CKOVADataQueue& r)
{
    return std::tuple_cat(BaseFields(r), std::tie(r.id, r.attribute, r.capacity));
}

inline void ChangeEveryField(CKOVADataQueue& r)
{
    ChangeBase(r);
    r.id = "ID_DTQ_CHANGED_LONG";
    r.attribute = 1;
    // Differs from the 10 of a new queue.
    r.capacity = 99;
}

inline auto Fields(const CKOVAMailbox& r)
{
    return std::tuple_cat(BaseFields(r), std::tie(r.id, r.attribute, r.extra1, r.extra2));
}

inline void ChangeEveryField(CKOVAMailbox& r)
{
    ChangeBase(r);
    r.id = "ID_MBX_CHANGED_LONG";
    r.attribute = 3;
    r.extra1 = 11;
    r.extra2 = 12;
}

inline auto Fields(const CKOVAFixedMemPool& r)
{
    return std::tuple_cat(BaseFields(r),
        std::tie(r.id, r.attribute, r.blockCount, r.blockSize, r.extraValue, r.direct, r.extraText, r.sizeExpression));
}

inline void ChangeEveryField(CKOVAFixedMemPool& r)
{
    ChangeBase(r);
    r.id = "ID_MPF_CHANGED_LONG";
    r.attribute = 1;
    r.blockCount = 8;
    r.blockSize = 128;
    r.extraValue = 13;
    // The flag is true in a new pool, so false is the changed value here, unlike the other
    // records' own flags.
    r.direct = false;
    r.extraText = "a further text longer than fifteen";
    r.sizeExpression = "sizeof(struct long_block)";
}

inline auto Fields(const CKOVAIsr& r)
{
    return std::tuple_cat(
        BaseFields(r), std::tie(r.id, r.attribute, r.userAttribute, r.extendedInformation, r.interruptNumber));
}

inline void ChangeEveryField(CKOVAIsr& r)
{
    ChangeBase(r);
    r.id = "a_changed_isr_function";
    r.attribute = 1;
    r.userAttribute = 2;
    r.extendedInformation = "changed extended information";
    // Differs from the 16 that a new record has.
    r.interruptNumber = 60;
}

inline auto Fields(const CKOVANonKnlIsr& r)
{
    return std::tuple_cat(BaseFields(r), std::tie(r.id, r.attribute, r.extendedInformation, r.interruptNumber));
}

inline void ChangeEveryField(CKOVANonKnlIsr& r)
{
    ChangeBase(r);
    r.id = "a_changed_nkisr_function";
    r.attribute = 1;
    r.extendedInformation = "changed extended information";
    r.interruptNumber = 61;
}

// How many fields of the two tuples are equal.
template <typename Tuple> std::size_t EqualFieldCount(const Tuple& left, const Tuple& right)
{
    // The outer apply unpacks the left tuple into l and the inner one the right tuple into r; the
    // fold then compares them pairwise. Both packs expand together, so tuples of different lengths
    // do not compile. A semaphore has 5 base and 4 own fields: two new ones give 9, a new and a
    // fully changed one give 0.
    return std::apply(
        [&](const auto&... l) {
            // The std::size_t start value fixes the type of the sum and makes it 0 for empty
            // tuples.
            return std::apply([&](const auto&... r) { return (std::size_t { 0 } + ... + (l == r ? 1u : 0u)); }, right);
        },
        left);
}

} // namespace KernelObjectFields
