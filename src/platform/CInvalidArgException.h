// CInvalidArgException: what the window classes throw when they are called with an argument they
// cannot take, such as a control without its window.
#pragma once

#include "platform/Types.h"

#include <stdexcept>

class TQ6_PLATFORM_API CInvalidArgException : public std::invalid_argument {
public:
    CInvalidArgException();
    ~CInvalidArgException() override;
};

[[noreturn]] TQ6_PLATFORM_API void AfxThrowInvalidArgException();
