/*
 * Compares the raw bytes of kernel-object records with the layout the host expects. Expected
 * fields are written as byte strings at offsets of the host's layout, and Image::Offset turns each
 * offset into the one of the present build, so the same tables serve 32-bit x86 and other targets.
 * ExpectImage does the comparison for new records and for records with values set. The last test
 * goes the other way and decodes a record through the Image readers.
 */
#include "hostapi/KernelObjectImage.h"

#include "description/CKOVADataQueue.h"
#include "description/CKOVAEventFlag.h"
#include "description/CKOVAFixedMemPool.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAMailbox.h"
#include "description/CKOVANonKnlIsr.h"
#include "description/CKOVASemaphore.h"
#include "description/CKOVATask.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Kernel;
using namespace Kernel::Balvony;

namespace {

using Bytes = std::vector<unsigned char>;

// Lowest byte first, whatever the byte order of the build: 0x01020304 gives 04 03 02 01. A
// negative number is passed as its two's complement, so -2 is 0xFFFFFFFE.
Bytes Int(std::uint32_t value)
{
    return { static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24) };
}

Bytes Flag(bool value) { return { static_cast<unsigned char>(value ? 1 : 0) }; }

// A text of up to 15 bytes as the host sees it: zero-padded inline bytes, length, capacity 15, 0.
Bytes Text(const std::string& text)
{
    // The result has 16 + 3 * 4 = 28 bytes, which is why the name at offset 8 is followed by the
    // object name at 36 and the first own field at 64. A longer text must not be passed: resize
    // would cut it to 16 bytes, while the record keeps such a text in a block.
    Bytes bytes(text.begin(), text.end());
    bytes.resize(16, 0);
    for (const Bytes& word : { Int(static_cast<std::uint32_t>(text.size())), Int(15), Int(0) })
        bytes.insert(bytes.end(), word.begin(), word.end());
    return bytes;
}

// One run of bytes expected in a record. Bytes that no Field covers, such as the padding at offset
// 7, are not compared.
struct Field {
    std::size_t offset; // in the host's layout
    Bytes bytes;
};

// The base part of a record: flags, external use, name and object name.
std::vector<Field> BaseImage(bool externalUse, const std::string& name, const std::string& objectName)
{
    // The first two flags are fixed at true because no test here changes them.
    return { { 4, Flag(true) }, { 5, Flag(true) }, { 6, Flag(externalUse) }, { 8, Text(name) },
        { 36, Text(objectName) } };
}

// Takes the fields by value, since the base fields are put in front of them before the loop. A
// field left out of both lists is not checked.
void ExpectImage(const void* record, std::vector<Field> fields, const std::vector<Field>& base)
{
    fields.insert(fields.begin(), base.begin(), base.end());
    const auto* bytes = static_cast<const unsigned char*>(record);
    void* table = nullptr;
    // Copies as many bytes as a pointer has in this build. In the host's layout these are 4, so
    // the flags start at offset 4.
    std::memcpy(&table, bytes, sizeof table);
    EXPECT_NE(table, nullptr); // the table of virtual operations comes first
    for (const Field& field : fields) {
        SCOPED_TRACE(field.offset);
        // Only the start is translated; the length comes from the expected bytes, because
        // integers, flags and texts take the same number of bytes in each build.
        Bytes actual(bytes + Image::Offset(field.offset), bytes + Image::Offset(field.offset) + field.bytes.size());
        EXPECT_EQ(actual, field.bytes);
    }
}

} // namespace

#if defined(__i386__)
static_assert(Image::Offset(64) == 64); // the host's own layout
#endif

TEST(KernelObjectImage, RecordsInTheirResetState)
{
    const auto base = BaseImage(false, "", "");
    CKOVATask task;
    // Lists all own fields of a task. The flags at 196 and 197 are adjacent single bytes, and the
    // text after them starts at 200, the next multiple of 4.
    ExpectImage(&task,
        { { 64, Text("ID_TASK") }, { 92, Text("Task") }, { 120, Int(1) }, { 124, Text("") }, { 152, Int(0) },
            { 156, Int(2) }, { 160, Int(0) }, { 164, Int(256) }, { 168, Text("") }, { 196, Flag(false) },
            { 197, Flag(false) }, { 200, Text("PRIVSEC_TASK") } },
        base);
    CKOVASemaphore semaphore;
    ExpectImage(&semaphore, { { 64, Text("ID_SEM") }, { 92, Int(0) }, { 96, Int(255) }, { 100, Int(0) } }, base);
    CKOVAEventFlag flag;
    ExpectImage(&flag, { { 64, Text("ID_FLG") }, { 92, Int(0) }, { 96, Int(0) } }, base);
    CKOVADataQueue queue;
    ExpectImage(&queue, { { 64, Text("ID_DTQ") }, { 92, Int(0) }, { 96, Int(10) } }, base);
    CKOVAMailbox mailbox;
    ExpectImage(&mailbox, { { 64, Text("ID_MBX") }, { 92, Int(0) }, { 96, Int(0) }, { 100, Int(0) } }, base);
    CKOVAFixedMemPool pool;
    ExpectImage(&pool,
        { { 64, Text("ID_MPF") }, { 92, Int(0) }, { 96, Int(1) }, { 100, Int(64) }, { 104, Int(0) },
            { 108, Flag(true) }, { 112, Text("") }, { 140, Text("") } },
        base);
    CKOVAIsr isr;
    ExpectImage(
        &isr, { { 64, Text("isr_func") }, { 92, Int(0) }, { 96, Int(0) }, { 100, Text("") }, { 128, Int(16) } }, base);
    CKOVANonKnlIsr nonKernelIsr;
    // This record has no userAttribute, so its later fields lie 4 bytes before those of CKOVAIsr:
    // the text at 96 instead of 100, the number at 124 instead of 128.
    ExpectImage(
        &nonKernelIsr, { { 64, Text("nkisr_func") }, { 92, Int(0) }, { 96, Text("") }, { 124, Int(16) } }, base);
}

TEST(KernelObjectImage, RecordsWithValues)
{
    CKOVATask task;
    task.externalUse = true;
    task.name = "eth";
    task.objectName = "rx task";
    task.id = "ID_ETH_RX";
    // A negative value shows that the sign survives: the image must hold 0xFFFFFFFE.
    task.priority = -2;
    task.attributeBit0 = 1;
    task.attributeBits12 = 6;
    task.userAttribute = 0x01020304;
    task.stackSize = 0x800;
    task.sharedStackId = "SSTK";
    task.useSharedStack = true;
    task.usePrivilege = true;
    // The function, extended information and privileged section keep their reset values and are
    // not listed again.
    ExpectImage(&task,
        { { 64, Text("ID_ETH_RX") }, { 120, Int(0xFFFFFFFEu) }, { 152, Int(1) }, { 156, Int(6) },
            { 160, Int(0x01020304) }, { 164, Int(0x800) }, { 168, Text("SSTK") }, { 196, Flag(true) },
            { 197, Flag(true) } },
        BaseImage(true, "eth", "rx task"));

    CKOVAEventFlag flag;
    flag.initialPattern = 0x80000001u;
    flag.attribute = 7;
    ExpectImage(&flag, { { 92, Int(7) }, { 96, Int(0x80000001u) } }, BaseImage(false, "", ""));

    CKOVAIsr isr;
    // With 14 characters the text still fits inline, as Text requires.
    isr.id = "_ddr_m_systick";
    isr.interruptNumber = 15;
    isr.extendedInformation = "7";
    ExpectImage(
        &isr, { { 64, Text("_ddr_m_systick") }, { 100, Text("7") }, { 128, Int(15) } }, BaseImage(false, "", ""));
}

TEST(KernelObjectImage, ReadersDecodeInlineAndBlockTexts)
{
    CKOVAFixedMemPool pool;
    pool.name = "HASH_MPF";
    pool.objectName = "a memory pool for the hash unit";
    // The shortest text that no longer fits inline: 16 characters and the final zero need 17
    // bytes.
    pool.sizeExpression = std::string(16, 's');
    pool.blockCount = 12;
    pool.direct = false;
    pool.externalUse = true;

    EXPECT_EQ(Image::ReadText(&pool, Image::Base::kName), "HASH_MPF");
    EXPECT_EQ(Image::ReadText(&pool, Image::Base::kObjectName), "a memory pool for the hash unit");
    EXPECT_EQ(Image::ReadText(&pool, Image::FixedMemPool::kSizeExpression), std::string(16, 's'));
    EXPECT_EQ(Image::ReadText(&pool, Image::kId), "ID_MPF");
    EXPECT_EQ(Image::ReadInt(&pool, Image::FixedMemPool::kBlockCount), 12);
    // blockSize was not set above, so the reader must find the reset value.
    EXPECT_EQ(Image::ReadUInt(&pool, Image::FixedMemPool::kBlockSize), 64u);
    EXPECT_FALSE(Image::ReadFlag(&pool, Image::FixedMemPool::kDirect));
    EXPECT_TRUE(Image::ReadFlag(&pool, Image::Base::kExternalUse));

    // A text held in a block: its first bytes point to it, the length and capacity follow.
    const auto* text = reinterpret_cast<const unsigned char*>(&pool) + Image::Offset(Image::Base::kObjectName);
    const char* block = nullptr;
    // The pointer lies in the bytes that would otherwise hold the inline text, so it is copied out
    // rather than read through a cast pointer.
    std::memcpy(&block, text, sizeof block);
    EXPECT_STREQ(block, "a memory pool for the hash unit");
    // Length and capacity follow the 16 inline bytes at 16 and 20. The text has 31 characters, and
    // the capacity does not count the final zero, so both are 31.
    EXPECT_EQ(Bytes(text + 16, text + 24), [] {
        Bytes expected = Int(31);
        Bytes capacity = Int(31);
        expected.insert(expected.end(), capacity.begin(), capacity.end());
        return expected;
    }());
}
