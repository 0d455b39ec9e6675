// CKOVACpuCore: the general part of a processor-core record, its core name.
#pragma once

#include <string>

namespace CPU {

class CKOVACpuCore {
public:
    CKOVACpuCore() = default;

    void Assign(const CKOVACpuCore& other); // copies the core name

    std::string coreName;
};

} // namespace CPU
