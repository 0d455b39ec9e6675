// Kernel-object registration: the document announces to the host the kernel objects of each
// device that is switched on (message 0x8003) and withdraws them when it is switched off (0x8004),
// one message per record, in the order of the description. The host reads each record in place
// during the message; copies live only that long.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/description/CPavinCryp.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

UINT RegistrationMessage(bool use) { return use ? HostMsgAddKernelObject : HostMsgRemoveKernelObject; }

template <typename Record> void SendRecord(DocumentHost& host, UINT message, const Record& record)
{
    host.SendHostMessage(message, static_cast<WPARAM>(Record::kKind), reinterpret_cast<LPARAM>(&record));
}

// Sends every record of the list, each marked for external use first.
template <typename Record> void SendMarked(DocumentHost& host, UINT message, std::vector<Record> records)
{
    for (Record& record : records) {
        record.externalUse = true;
        SendRecord(host, message, record);
    }
}

template <typename Record> void SendEach(DocumentHost& host, UINT message, const std::vector<Record>& records)
{
    for (const Record& record : records)
        SendRecord(host, message, record);
}

} // namespace

void CStm32HighMcuDocument::RegisterUartObjects(int channel, bool use)
{
    const UINT message = RegistrationMessage(use);
    SendMarked(*m_host, message, m_settings.GetUartSemaphoreList(channel));
    SendMarked(*m_host, message, m_settings.GetUartIsrList(channel));
}

void CStm32HighMcuDocument::RegisterEtherObjects(int channel, bool use)
{
    const UINT message = RegistrationMessage(use);
    const CEtherSettings& ether = m_settings.EtherSettings();
    SendMarked(*m_host, message, ether.GetIsrList(channel));
    SendMarked(*m_host, message, ether.GetTaskList(channel));
    SendMarked(*m_host, message, ether.GetEventFlagList(channel));
    SendMarked(*m_host, message, ether.GetMailboxList(channel));
}

void CStm32HighMcuDocument::RegisterDspLogTimer(std::int32_t timer, bool use)
{
    // At most one timer drives the trace: whatever was announced before is withdrawn first.
    std::vector<Kernel::Balvony::CKOVANonKnlIsr> handlers = m_settings.DspLogSettings().GetNonKnlIsrList();
    SendEach(*m_host, HostMsgRemoveKernelObject, handlers);
    if (!use)
        return;
    const std::string name = "TIM" + std::to_string(timer);
    for (Kernel::Balvony::CKOVANonKnlIsr& handler : handlers) {
        if (handler.name == name) {
            handler.externalUse = true;
            SendRecord(*m_host, HostMsgAddKernelObject, handler);
            return;
        }
    }
}

void CStm32HighMcuDocument::RegisterCrypObjects(bool use)
{
    CCrypSettings& crypto = m_settings.CrypSettings();
    if (!crypto.IsLoaded())
        return;
    const UINT message = RegistrationMessage(use);
    if (PAVIN::CPavinCryp* cryp = crypto.GetCryp()) {
        cryp->MarkForExternalUse();
        SendEach(*m_host, message, cryp->Isrs());
        SendEach(*m_host, message, cryp->DataQueues());
    }
    if (PAVIN::CPavinCryp* hash = crypto.GetHash()) {
        hash->MarkForExternalUse();
        SendEach(*m_host, message, hash->Isrs());
        SendEach(*m_host, message, hash->EventFlags());
        SendEach(*m_host, message, hash->FixedMemPools());
    }
}

void CStm32HighMcuDocument::ResizeHashMemPool(std::int32_t factor)
{
    const CCrypSettings& crypto = m_settings.CrypSettings();
    const PAVIN::CPavinCryp* hash = crypto.IsLoaded() ? crypto.GetHash() : nullptr;
    if (!hash || hash->FixedMemPools().empty() || factor <= 0)
        return;
    Kernel::Balvony::CKOVAFixedMemPool pool = hash->FixedMemPools().front();
    const std::int64_t blocks = static_cast<std::int64_t>(factor) * pool.blockCount;
    if (blocks > std::numeric_limits<std::int32_t>::max() || blocks < std::numeric_limits<std::int32_t>::min())
        return;
    pool.externalUse = true;
    pool.blockCount = static_cast<std::int32_t>(blocks);
    // The host replaces the pool it has by one of the new size.
    SendRecord(*m_host, HostMsgRemoveKernelObject, pool);
    SendRecord(*m_host, HostMsgAddKernelObject, pool);
}

void CStm32HighMcuDocument::SendNetBufCount()
{
    std::int64_t sum = 0;
    for (const CEthernet& channel : m_configs.ethernets) {
        if (channel.use)
            sum += channel.rxbuffer;
    }
    const auto count = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    ParamQuery query { "CFG_ZORB4_NETBUF_CNT_ADD", ParamValueInteger, 0, ParamOperationSet,
        static_cast<ParamWord>(static_cast<std::intptr_t>(count)), nullptr };
    m_host->SendHostMessage(HostMsgGetParam, ParamTargetNetStack, reinterpret_cast<LPARAM>(&query));
}
