#include "description/CKOVACpuCore.h"

namespace CPU {

void CKOVACpuCore::Assign(const CKOVACpuCore& other) { coreName = other.coreName; }

} // namespace CPU
