// CKOVAMemUsageList: the memory the plug-in's configuration takes, as the host lists it, one item
// per named use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CKOVAMemUsageList {
public:
    struct Item {
        std::string name;
        std::int32_t size = 0; // bytes
    };

    // The items in the order they were first set; their texts stay valid until the list changes.
    const std::vector<Item>& Items() const { return m_items; }

    // Replaces the size of the item of that exact name, or appends the item.
    void SetItem(const std::string& name, std::int32_t size);
    void Clear() { m_items.clear(); }

private:
    std::vector<Item> m_items;
};
