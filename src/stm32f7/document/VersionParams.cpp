// The version provider: the version of the kernel configuration that this plug-in writes.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

#include <cstddef>

namespace {

using Nothing = std::nullptr_t;
using Answer = const ParamAnswer&;

const ParamRow<Nothing> kVersionRows[] = {
    { "CFG_KERNEL_CFG_VERSION", nullptr, [](const Nothing&, Answer a) { return a.Integer(2); } },
    { "CFG_TIRSO_USE", nullptr, [](const Nothing&, Answer a) { return a.Integer(0); } },
};

} // namespace

const ParamProvider kVersionParams { ParamRowNamesOf<kVersionRows>, &CStm32HighMcuDocument::GetVersionParam };

bool CStm32HighMcuDocument::GetVersionParam(std::size_t row, std::int32_t, const ParamAnswer& answer)
{
    return AnswerRow(kVersionRows, row, nullptr, answer);
}
