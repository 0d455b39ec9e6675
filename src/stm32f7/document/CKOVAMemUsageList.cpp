#include "stm32f7/document/CKOVAMemUsageList.h"

#include <algorithm>

void CKOVAMemUsageList::SetItem(const std::string& name, std::int32_t size)
{
    auto item = std::find_if(m_items.begin(), m_items.end(), [&name](const Item& kept) { return kept.name == name; });
    if (item != m_items.end())
        item->size = size;
    else
        m_items.push_back({ name, size });
}
