// Test helpers: the fixtures of the chip-description tests.
#pragma once

#include <string>

inline std::string DescriptionData(const std::string& name)
{
    return std::string(TQ6_TEST_DATA_DIR) + "/stm32f7/description/" + name;
}
