// ParamAnswer: where a parameter provider writes its answer: the query's value word, with the value
// type and the operation that say what may be written through it. Only a query (ParamOperationQuery)
// has a place to answer into; a set's value word is the new value, never an address.
#pragma once

#include "hostapi/HostRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class ParamAnswer {
public:
    // A text answer keeps at most this many bytes before its zero, so that it fits the caller's
    // buffer of kParamTextLimit bytes.
    static constexpr std::size_t kTextLimit = kParamTextLimit - 1;

    ParamAnswer(std::int32_t valueType, std::int32_t operation, ParamWord value);

    bool IsQuery() const { return m_operation == ParamOperationQuery; }
    bool IsSet() const { return m_operation == ParamOperationSet; }
    // The new value of a set.
    ParamWord Value() const { return m_value; }

    // Each writes the answer through the value word of a query with a place to answer into and
    // returns true; for anything else it writes nothing and returns false.
    bool Integer(std::int32_t value) const;
    bool Unsigned(std::uint32_t value) const { return Integer(static_cast<std::int32_t>(value)); }
    bool Flag(bool value) const { return Integer(value ? 1 : 0); }
    bool Count(std::size_t count) const; // a count past the integer's range as its largest value
    bool Frequency(std::uint64_t hertz) const { return Unsigned(static_cast<std::uint32_t>(hertz)); }
    // Only a text query (ParamValueText) takes a text: the text, cut to kTextLimit bytes without
    // splitting a double-byte character, and its zero.
    bool Text(std::string_view text) const;

private:
    void* Place() const; // null when there is no place to answer into

    std::int32_t m_valueType;
    std::int32_t m_operation;
    ParamWord m_value;
};
