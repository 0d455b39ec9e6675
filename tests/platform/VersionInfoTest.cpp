#include "platform/VersionInfo.h"

#include "platform/LibraryHandle.h"

#include "support/FailingAllocator.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <vector>

TEST(VersionInfo, ReadsTheVersionStrings)
{
    DWORD handle = 1;
    const DWORD size = GetFileVersionInfoSize(TQ6_RESOURCE_LIBRARY, &handle);
    EXPECT_EQ(handle, 0u);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfo(TQ6_RESOURCE_LIBRARY, handle, size, block.data()));
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\StringFileInfo\\041104b0\\FileVersion", &value, &length));
    EXPECT_EQ(std::string(static_cast<const char*>(value)), "2.0.0.0");
    EXPECT_EQ(length, 8u);
    EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\041104b0\\Comments", &value, &length));
    EXPECT_EQ(GetFileVersionInfoSize(TQ6_TEST_DATA_DIR "/missing.so", nullptr), 0u);
}

TEST(VersionInfo, AFailedAllocationLeavesTheLibraryUnloaded)
{
    for (std::size_t failing = 1;; ++failing) {
        bool failed = false;
        {
            FailingAllocation allocation(failing);
            try {
                GetFileVersionInfoSize(TQ6_RESOURCE_LIBRARY, nullptr);
            } catch (const std::bad_alloc&) {
            }
            failed = allocation.Failed();
        }
        EXPECT_FALSE(LibraryHandle(TQ6_RESOURCE_LIBRARY, RTLD_NOW | RTLD_NOLOAD)) << "allocation " << failing;
        if (!failed) {
            EXPECT_GT(failing, 1u) << "the read allocates through the test's allocator";
            break;
        }
    }
}
