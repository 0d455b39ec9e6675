#include "stm32f7/document/ParamAnswer.h"

#include "platform/TextBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>

ParamAnswer::ParamAnswer(std::int32_t valueType, std::int32_t operation, ParamWord value)
    : m_valueType(valueType)
    , m_operation(operation)
    , m_value(value)
{
}

void* ParamAnswer::Place() const { return IsQuery() ? reinterpret_cast<void*>(m_value) : nullptr; }

bool ParamAnswer::Integer(std::int32_t value) const
{
    void* place = Place();
    if (!place)
        return false;
    std::memcpy(place, &value, sizeof value); // the caller's integer need not be aligned
    return true;
}

bool ParamAnswer::Count(std::size_t count) const
{
    constexpr auto kLargest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return Integer(static_cast<std::int32_t>(std::min(count, kLargest)));
}

bool ParamAnswer::Text(std::string_view text) const
{
    void* place = Place();
    if (!place || m_valueType != ParamValueText)
        return false;
    CopyCutCp932(text, static_cast<char*>(place), kParamTextLimit);
    return true;
}
