#include "PageCopies.h"

#include "PluginHost.h"

PageCopies::PageCopies(PluginHost& host)
{
    for (int page = 0, count = host.PageCount(); page < count; ++page)
        m_pages.push_back(std::make_unique<ControlReplay>(host.PageWindow(page)));
}

std::size_t PageCopies::Count() const
{
    std::size_t count = 0;
    for (const auto& page : m_pages)
        count += page->Count();
    return count;
}

void PageCopies::Destroy()
{
    for (const auto& page : m_pages)
        page->DestroyCopies();
}

void PageCopies::Make()
{
    for (const auto& page : m_pages) {
        page->MakeCopies();
        page->Apply();
    }
}
