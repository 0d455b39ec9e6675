#include "description/ElementFactory.h"

#include "description/CKOVAPavinCategory.h"
#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinOther.h"
#include "description/CKOVAPavinParameter.h"
#include "description/CKOVAPavinRadioButton.h"
#include "description/CKOVAPavinRange.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/CKOVAPavinTextBox.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace PAVIN {

namespace {

    char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    // The names are ASCII, so a tag with a multibyte character never equals one, whatever its
    // trail bytes hold.
    bool SameIgnoringCase(const std::string& tag, const char* name)
    {
        std::string_view expected(name);
        return tag.size() == expected.size()
            && std::equal(tag.begin(), tag.end(), expected.begin(),
                [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    }

    template <typename Element> std::unique_ptr<CKOVAPavinElement> Make() { return std::make_unique<Element>(); }

    struct FactoryEntry {
        const char* tag;
        std::unique_ptr<CKOVAPavinElement> (*make)();
    };

    const FactoryEntry kFactory[] = {
        { "Category", Make<CKOVAPavinCategory> },
        { "SubCategory", Make<CKOVAPavinCategory> },
        { "Parameter", Make<CKOVAPavinParameter> },
        { "SpinBox", Make<CKOVAPavinSpinBox> },
        { "TextBox", Make<CKOVAPavinTextBox> },
        { "RadioButton", Make<CKOVAPavinRadioButton> },
        { "CheckBox", Make<CKOVAPavinCheckBox> },
        { "ComboBox", Make<CKOVAPavinComboBox> },
        { "Other", Make<CKOVAPavinOther> },
        { "Range", Make<CKOVAPavinRange> },
    };

} // namespace

std::unique_ptr<CKOVAPavinElement> CreateElement(const std::string& tag)
{
    for (const FactoryEntry& entry : kFactory) {
        if (SameIgnoringCase(tag, entry.tag)) {
            try {
                return entry.make();
            } catch (const std::bad_alloc&) {
                return nullptr;
            }
        }
    }
    return nullptr;
}

bool ParseChildElement(CKOVAPavinElement& parent, const std::string& tag, const boost::property_tree::ptree& node)
{
    std::unique_ptr<CKOVAPavinElement> element = CreateElement(tag);
    if (!element)
        return false;
    element->Parse(node, &parent);
    std::string key = element->GetKey();
    return parent.AddChild(key, std::move(element));
}

} // namespace PAVIN
