// ParamProvider: one parameter provider of the document as a query reaches it: the names of its table's
// rows, which the directory of every provider's names is built from, and its answer from one of its rows.
#pragma once

#include "stm32f7/document/ParamDirectory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CStm32HighMcuDocument;
class ParamAnswer;

struct ParamProvider {
    std::vector<ParamRowNames> (*names)();
    bool (CStm32HighMcuDocument::*answer)(std::size_t row, std::int32_t index, const ParamAnswer& answer);
};

// Each defined beside its table, in its *Params.cpp.
extern const ParamProvider kCoreParams;
extern const ParamProvider kClockParams;
extern const ParamProvider kUartParams;
extern const ParamProvider kGpioParams;
extern const ParamProvider kFsmcParams;
extern const ParamProvider kEtherParams;
extern const ParamProvider kDspLogParams;
extern const ParamProvider kCrypParams;
extern const ParamProvider kVersionParams;

// Every provider's names in one directory, whose hits number the providers in the order in which a query
// asks them (ParamInterface.cpp); built on the first call.
const ParamDirectory& ParamProviderDirectory();
