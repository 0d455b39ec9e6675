#include "platform/Keyboard.h"

#include <bitset>

namespace {

constexpr int kKeyCount = 256;

std::bitset<kKeyCount> s_down;

bool IsKey(int virtualKey) { return virtualKey >= 0 && virtualKey < kKeyCount; }

} // namespace

SHORT GetKeyState(int virtualKey)
{
    return IsKey(virtualKey) && s_down.test(static_cast<std::size_t>(virtualKey)) ? static_cast<SHORT>(-0x8000) : 0;
}

void SetKeyDown(int virtualKey, bool down)
{
    if (IsKey(virtualKey))
        s_down.set(static_cast<std::size_t>(virtualKey), down);
}
