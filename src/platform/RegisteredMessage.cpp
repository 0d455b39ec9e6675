#include "platform/RegisteredMessage.h"

#include <map>
#include <string>

namespace {

constexpr UINT kFirstRegistered = 0xC000;

} // namespace

UINT RegisterWindowMessage(LPCTSTR name)
{
    static std::map<std::string, UINT> messages;
    if (!name || !*name)
        return 0;
    auto found = messages.emplace(name, kFirstRegistered + static_cast<UINT>(messages.size())).first;
    return found->second;
}
