#include "platform/CCmdTarget.h"

#include <cstdio>
#include <exception>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = { { 0, 0, 0, 0, MessageSignature::End } };
    static const AFX_MSGMAP map = { nullptr, &entries[0] };
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != MessageSignature::End; ++entry) {
            if (entry->nMessage == message && entry->nCode == code && entry->nID <= id && id <= entry->nLastID)
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void*, AFX_CMDHANDLERINFO*)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, static_cast<UINT>(code), id);
    if (entry && entry->nSig == MessageSignature::Range)
        return CallHandler([&] { (this->*entry->pfnRange)(id); });
    if (!entry || entry->nSig != MessageSignature::Void)
        return FALSE;
    return CallHandler([&] { (this->*entry->pfn)(); });
}

void CCmdTarget::ReportHandlerException() noexcept
{
    try {
        throw;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "message handler: %s\n", exception.what());
    } catch (...) {
        std::fprintf(stderr, "message handler: unknown exception\n");
    }
}
