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
#include "platform/CodePage.h"

#include <new>

namespace PAVIN {

namespace {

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
        if (EqualsIgnoringCase(tag, entry.tag)) {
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
