#include "platform/CInvalidArgException.h"

CInvalidArgException::CInvalidArgException()
    : std::invalid_argument("invalid argument")
{
}

CInvalidArgException::~CInvalidArgException() = default;

void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
