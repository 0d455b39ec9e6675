#include "description/CKOVACpuCortexM.h"

#include <utility>

namespace CPU::Balvony {

void CKOVACpuCortexM::Reset()
{
    std::string name = std::move(coreName);
    *this = CKOVACpuCortexM();
    coreName = std::move(name);
}

void CKOVACpuCortexM::Assign(const CKOVACpuCortexM& other)
{
    if (this != &other)
        *this = other;
}

std::vector<CKOVACpuCortexM::Exception> CKOVACpuCortexM::DefaultExceptions()
{
    return {
        { 2, "NMI", "", "except_nmi" },
        { 3, "Hard fault", "", "except_hard_fault" },
        { 4, "Memory management fault", "", "except_memory_management" },
        { 5, "Bus fault", "", "except_bus_fault" },
        { 6, "Usage fault", "", "except_usage_fault" },
        { 12, "Debug monitor", "", "except_debug_monitor" },
    };
}

} // namespace CPU::Balvony
