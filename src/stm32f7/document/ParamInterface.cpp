// The parameter interface of the document: queries by CFG_ name from scripts, the host and other
// plug-ins, the peripheral requests of other plug-ins, and the plug-in's own questions to the host.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "platform/CodePage.h"
#include "stm32f7/document/ParamAnswer.h"
#include "stm32f7/document/ParamDirectory.h"
#include "stm32f7/document/ParamProvider.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The name of a net-stack subject, which need not end within its field.
std::string_view SubjectName(const NetStackSubject& subject)
{
    const auto* end = static_cast<const char*>(std::memchr(subject.name, '\0', sizeof subject.name));
    return end ? std::string_view(subject.name, static_cast<std::size_t>(end - subject.name)) : std::string_view();
}

// The providers in the order in which a query asks them, which is not their order in the document: for a
// name that two of them know, the first that answers it does.
const ParamProvider* const kProviders[] = {
    &kCoreParams,
    &kClockParams,
    &kUartParams,
    &kGpioParams,
    &kFsmcParams,
    &kEtherParams,
    &kDspLogParams,
    &kCrypParams,
    &kVersionParams,
};

} // namespace

const ParamDirectory& ParamProviderDirectory()
{
    static const ParamDirectory directory([] {
        std::vector<std::vector<ParamRowNames>> names;
        for (const ParamProvider* provider : kProviders)
            names.push_back(provider->names());
        return names;
    }());
    return directory;
}

bool IsSelfRequest(const CKOVApApp* requester, const CKOVApApp* self) { return requester && requester == self; }

int CStm32HighMcuDocument::GetParam(const char* name, std::int32_t valueType, std::int32_t index,
    std::int32_t operation, ParamWord value, CKOVApApp* requester)
{
    // Most queries come from the scripts, without a requester: the host connection is asked only for one.
    if (!name || (requester && IsSelfRequest(requester, m_host->HostConnection())))
        return 0; // the host passed back a query of this plug-in's own
    const ParamAnswer answer(valueType, operation, value);
    for (const ParamDirectory::Hit& hit : ParamProviderDirectory().Find(name)) {
        if ((this->*kProviders[hit.provider]->answer)(hit.row, index, answer))
            return 1;
    }
    // The host may know the name from the kernel or the network stack. A set stays a set, so that
    // the host never writes through its value.
    ParamQuery query { name, valueType, index, operation, value, m_host->HostConnection() };
    LRESULT result = m_host->SendHostMessage(HostMsgGetParam, ParamTargetKernel, reinterpret_cast<LPARAM>(&query));
    if (result == 0)
        result = m_host->SendHostMessage(HostMsgGetParam, ParamTargetNetStack, reinterpret_cast<LPARAM>(&query));
    return static_cast<int>(result);
}

int CStm32HighMcuDocument::PeriphRequest(PeriphQuery* query)
{
    if (!query || !query->name || IsSelfRequest(query->requester, m_host->HostConnection()))
        return 0;
    if (std::strcmp(query->name, "CFG_PERIPH") == 0)
        return HandlePeriphControl(*query, static_cast<const char*>(query->subject));
    if (std::strcmp(query->name, "CFG_CPU_ZORB4") == 0)
        return HandleNetStackRequest(*query, static_cast<const NetStackSubject*>(query->subject));
    PeriphQuery forwarded = *query;
    forwarded.requester = m_host->HostConnection();
    return static_cast<int>(
        m_host->SendHostMessage(HostMsgPeriphRequest, kPeriphRequestTarget, reinterpret_cast<LPARAM>(&forwarded)));
}

int CStm32HighMcuDocument::HandlePeriphControl(const PeriphQuery& query, const char* key)
{
    if (!key)
        return 0;
    if (query.operation == ParamOperationQuery) {
        const ParamAnswer answer(ParamValueInteger, query.operation, query.value);
        return answer.Integer(m_settings.GetPeripheralCount(key)) ? 1 : 0;
    }
    if (query.operation != ParamOperationSet)
        return 0;
    const bool use = query.value != 0;
    if (EqualsIgnoringCase(key, "ether")) {
        for (std::size_t i = 0; i < m_configs.ethernets.size(); ++i) {
            m_configs.ethernets[i].use = use;
            RegisterEtherObjects(static_cast<int>(i), use);
            if (use)
                m_configs.ethernets[i].filtermode = 2;
        }
        return 1;
    }
    if (EqualsIgnoringCase(key, "cryp")) {
        m_configs.cryp.crypUse = use;
        m_configs.cryp.hashUse = use;
        RegisterCrypObjects(use);
        return 1;
    }
    return 0;
}

int CStm32HighMcuDocument::HandleNetStackRequest(const PeriphQuery& query, const NetStackSubject* subject)
{
    if (!subject || !EqualsIgnoringCase(SubjectName(*subject), "HASH_MPF"))
        return 0;
    if (query.operation == ParamOperationSet)
        ResizeHashMemPool(subject->factor);
    return 1;
}

bool CStm32HighMcuDocument::AskNetStack(const char* name)
{
    std::int32_t answer = 0;
    ParamQuery query { name, ParamValueInteger, 0, ParamOperationQuery, reinterpret_cast<ParamWord>(&answer), nullptr };
    m_host->SendHostMessage(HostMsgGetParam, ParamTargetNetStack, reinterpret_cast<LPARAM>(&query));
    return answer == 1;
}

bool CStm32HighMcuDocument::IsNetStackAvailable() { return AskNetStack("CFG_ZORB4_AVAILABLE"); }

bool CStm32HighMcuDocument::IsNetStackIpv6Used() { return AskNetStack("CFG_ZORB4_IPV6_USE"); }

bool CStm32HighMcuDocument::IsNetStackSnmpUsed() { return AskNetStack("CFG_ZORB4_SNMP_USE"); }

std::int32_t CStm32HighMcuDocument::KernelMaskLevel()
{
    std::int32_t level = 0;
    ParamQuery query { "CFG_KNLMSKLVL", ParamValueInteger, 0, ParamOperationQuery, reinterpret_cast<ParamWord>(&level),
        nullptr };
    m_host->SendHostMessage(HostMsgGetParam, ParamTargetKernel, reinterpret_cast<LPARAM>(&query));
    return level;
}
