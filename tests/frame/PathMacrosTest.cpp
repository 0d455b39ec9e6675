#include "frame/PathMacros.h"

#include <gtest/gtest.h>

TEST(PathMacros, ExpandPathMacros)
{
    const PathMacroDirectories host { "/opt/tq6", "/opt/tq6/cfg" };
    const struct {
        const char* name;
        const char* path;
        PathMacroDirectories directories;
        const char* expected;
    } cases[] = {
        { "root", "$(TQ6_ROOT)\\a", host, "/opt/tq6/a" },
        { "configuration", "$(TQ6_CFG)\\STM32F7\\STM32F7Chips.xml", host, "/opt/tq6/cfg/STM32F7/STM32F7Chips.xml" },
        { "Balvony", "$(TQ6_CFG_BLV)\\chips\\list.xml", host, "/opt/tq6/cfg/Balvony/chips/list.xml" },
        { "Morvanel", "$(TQ6_CFG_MRV)/x", host, "/opt/tq6/cfg/Morvanel/x" },
        { "macro alone", "$(TQ6_CFG)", host, "/opt/tq6/cfg" },
        { "empty root directory", "$(TQ6_ROOT)\\a", { "", "/opt/tq6/cfg" }, "$(TQ6_ROOT)/a" },
        { "empty configuration directory", "$(TQ6_CFG)\\a", { "/opt/tq6", "" }, "$(TQ6_CFG)/a" },
        // The replacement is not empty: the subdirectory alone, rooted, takes the macro's place.
        { "empty directory under Balvony", "$(TQ6_CFG_BLV)\\a", { "/opt/tq6", "" }, "/Balvony/a" },
        { "empty directory under Morvanel", "$(TQ6_CFG_MRV)", { "/opt/tq6", "" }, "/Morvanel" },
        { "macro not first", "a\\$(TQ6_CFG)\\b", host, "a/$(TQ6_CFG)/b" },
        { "macro in other case", "$(tq6_cfg)\\b", host, "$(tq6_cfg)/b" },
        { "macro as part of a component", "$(TQ6_CFG)x\\b", host, "$(TQ6_CFG)x/b" },
        { "directory inserted as it stands", "$(TQ6_CFG)\\x", { "", "C:\\cfg\\" }, "C:\\cfg\\/x" },
        { "relative directory", "$(TQ6_CFG)\\x", { "", "cfg" }, "cfg/x" },
        { "root kept", "/usr/share/x", host, "/usr/share/x" },
        { "two leading backslashes", "\\\\srv\\sh", host, "/srv/sh" },
        { "trailing and doubled separators", "a\\\\b\\", host, "a/b" },
        { "rooted macro", "/$(TQ6_CFG)/x", host, "/opt/tq6/cfg/x" },
        { "empty path", "", host, "" },
        { "separators only", "\\\\", host, "/" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ExpandPathMacros(test.path, test.directories), test.expected);
    }
}
