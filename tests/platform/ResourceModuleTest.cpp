#include "platform/ResourceModule.h"

#include "platform/Module.h"

#include <filesystem>
#include <gtest/gtest.h>

// As an application's own module is: a guard that puts back what it found has a handle to put back.
TEST(ResourceModule, TheFirstResourceModuleIsTheRunningProgram)
{
    char buffer[4096] = {};
    GetModuleFileName(AfxGetResourceHandle(), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), std::filesystem::read_symlink("/proc/self/exe").string());
}
