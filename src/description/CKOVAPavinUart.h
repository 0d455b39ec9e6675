// CKOVAPavinUart: the category of one USART channel, with the kernel objects its driver needs.
#pragma once

#include "description/CKOVAIsr.h"
#include "description/CKOVAPavinCategory.h"
#include "description/CKOVASemaphore.h"

#include <vector>

namespace PAVIN {

class CKOVAPavinUart : public CKOVAPavinCategory {
public:
    CKOVAPavinUart() = default;

    const std::vector<Kernel::Balvony::CKOVAIsr>& Isrs() const { return m_isrs; }
    const std::vector<Kernel::Balvony::CKOVASemaphore>& Semaphores() const { return m_semaphores; }

    // Empties the lists, then deletes the children; the name stays.
    void Clear() override;
    // Children "Isr" and "Semaphore" each append a record to their list; other children are read
    // as a category reads them.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::vector<Kernel::Balvony::CKOVAIsr> m_isrs;
    std::vector<Kernel::Balvony::CKOVASemaphore> m_semaphores;
};

} // namespace PAVIN
