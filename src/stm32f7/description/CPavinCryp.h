// CPavinCryp: the category of a crypto unit ("CRYP" or "HASH") with the kernel objects and the
// driver the unit needs.
#pragma once

#include "description/CKOVADataQueue.h"
#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAEventFlag.h"
#include "description/CKOVAFixedMemPool.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAPavinCategory.h"

#include <vector>

namespace PAVIN {

class CPavinCryp : public CKOVAPavinCategory {
public:
    CPavinCryp() = default;

    const std::vector<Kernel::Balvony::CKOVAIsr>& Isrs() const { return m_isrs; }
    const std::vector<Kernel::Balvony::CKOVAEventFlag>& EventFlags() const { return m_eventFlags; }
    const std::vector<Kernel::Balvony::CKOVADataQueue>& DataQueues() const { return m_dataQueues; }
    const std::vector<Kernel::Balvony::CKOVAFixedMemPool>& FixedMemPools() const { return m_fixedMemPools; }
    const CPU::CKOVADeviceDriver& Driver() const { return m_driver; }

    // Marks every kernel object of the unit for external use, as it is before the host is told of it;
    // the host may keep the records' addresses until the description is cleared.
    void MarkForExternalUse();
    // Empties the lists and the driver, then deletes the children; the name stays.
    void Clear() override;
    // Children "Isr", "DataQueue", "EventFlag" and "FixedMemPool" each append a record to their
    // list; "Driver" replaces the driver; other children are read as a category reads them.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::vector<Kernel::Balvony::CKOVAIsr> m_isrs;
    std::vector<Kernel::Balvony::CKOVAEventFlag> m_eventFlags;
    std::vector<Kernel::Balvony::CKOVADataQueue> m_dataQueues;
    std::vector<Kernel::Balvony::CKOVAFixedMemPool> m_fixedMemPools;
    CPU::CKOVADeviceDriver m_driver;
};

} // namespace PAVIN
