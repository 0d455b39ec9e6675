#include "platform/Module.h"

#include "platform/LibraryHandle.h"
#include "platform/Resources.h"
#include "support/TemporaryDirectory.h"

#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string FileName(HMODULE module)
{
    char buffer[4096] = {};
    GetModuleFileName(module, buffer, sizeof buffer);
    return buffer;
}

} // namespace

// A file loaded again after another was unloaded lies at the same address as a rule.
TEST(Module, EachFileLoadedInTurnIsItsOwnModule)
{
    const TemporaryDirectory directory;
    ASSERT_FALSE(directory.Path().empty());
    for (const char* name : { "first.so", "second.so", "first.so" }) {
        SCOPED_TRACE(name);
        const std::string path = directory.File(name);
        std::filesystem::copy_file(TQ6_RESOURCE_LIBRARY, path, std::filesystem::copy_options::overwrite_existing);
        const LibraryHandle library(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(library) << library.Error();
        EXPECT_EQ(FileName(AfxModuleFromAddress(library.Symbol(TQ6_RESOURCE_TABLE_SYMBOL))), path);
        std::filesystem::remove(path);
    }
}
