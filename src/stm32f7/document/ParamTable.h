// ParamTable: a provider's vocabulary as a table of rows, each with its name, at most one alias and
// how it answers from the provider's source (the configuration, the description, the index).
#pragma once

#include "stm32f7/document/ParamAnswer.h"

#include <cstddef>
#include <cstring>

template <typename Source> struct ParamRow {
    const char* name;
    const char* alias; // null when the name has none
    bool (*answer)(const Source& source, const ParamAnswer& answer); // false when it leaves the name unanswered
};

// Answers from the row of the name or its alias, compared exactly; false when no row has it or the
// row leaves it unanswered.
template <typename Source, std::size_t Count>
bool AnswerFromTable(
    const ParamRow<Source> (&rows)[Count], const char* name, const Source& source, const ParamAnswer& answer)
{
    if (!name)
        return false;
    for (const ParamRow<Source>& row : rows) {
        if (std::strcmp(row.name, name) == 0 || (row.alias && std::strcmp(row.alias, name) == 0))
            return row.answer(source, answer);
    }
    return false;
}
