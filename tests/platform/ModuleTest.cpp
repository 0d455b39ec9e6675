#include "platform/Module.h"

#include "platform/Resources.h"
#include "util/TemporaryDirectory.h"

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

TEST(Module, TheFirstResourceModuleIsTheRunningProgram)
{
    EXPECT_EQ(FileName(AfxGetResourceHandle()), std::filesystem::read_symlink("/proc/self/exe").string());
}

// A file loaded again after another was unloaded lies at the same address as a rule.
TEST(Module, EachFileLoadedInTurnIsItsOwnModule)
{
    const TemporaryDirectory directory;
    ASSERT_FALSE(directory.Path().empty());
    for (const char* name : { "first.so", "second.so", "first.so" }) {
        SCOPED_TRACE(name);
        const std::string path = directory.File(name);
        std::filesystem::copy_file(TQ6_STRING_LIBRARY, path, std::filesystem::copy_options::overwrite_existing);
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        EXPECT_EQ(FileName(AfxModuleFromAddress(dlsym(library, TQ6_RESOURCE_TABLE_SYMBOL))), path);
        dlclose(library);
        std::filesystem::remove(path);
    }
}
