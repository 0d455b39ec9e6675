// ParamTable: a provider's vocabulary as a table of rows, each with its name, at most one alias and
// how it answers from the provider's source (the configuration, the description, the index).
#pragma once

#include "stm32f7/document/ParamAnswer.h"
#include "stm32f7/document/ParamDirectory.h"

#include <cassert>
#include <cstddef>
#include <vector>

template <typename Source> struct ParamRow {
    const char* name;
    const char* alias; // null when the name has none
    bool (*answer)(const Source& source, const ParamAnswer& answer); // false when it leaves the name unanswered
};

// The names and aliases of the table's rows, row by row, for the directory of every provider's names.
template <const auto& Rows> std::vector<ParamRowNames> ParamRowNamesOf()
{
    std::vector<ParamRowNames> names;
    for (const auto& row : Rows)
        names.push_back(ParamRowNames { row.name, row.alias });
    return names;
}

// Answers from the row of the number, which the directory built from this table found.
template <typename Source, std::size_t Count>
bool AnswerRow(const ParamRow<Source> (&rows)[Count], std::size_t row, const Source& source, const ParamAnswer& answer)
{
    assert(row < Count);
    return rows[row].answer(source, answer);
}
