#include "platform/MessageBeep.h"

#include <cstdio>

namespace {

void WriteToStandardError(UINT type) { std::fprintf(stderr, "message beep (type 0x%X)\n", type); }

BeepObserver s_observer = nullptr;

} // namespace

BeepObserver SetBeepObserver(BeepObserver observer)
{
    BeepObserver previous = s_observer;
    s_observer = observer;
    return previous;
}

BOOL MessageBeep(UINT type)
{
    (s_observer ? s_observer : WriteToStandardError)(type);
    return TRUE;
}
