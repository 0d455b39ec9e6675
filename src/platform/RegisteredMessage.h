// Window messages registered by name, for messages that several libraries agree on at run time.
#pragma once

#include "platform/Types.h"

// The message of the name, the same for every call with that name, from 0xC000 up; 0 for a null or
// empty name.
TQ6_PLATFORM_API UINT RegisterWindowMessage(LPCTSTR name);
