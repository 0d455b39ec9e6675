/*
 * Checks which element type the factory builds for an XML tag. A table of tags goes through
 * CreateElement one by one, and KindOf reduces each result to a single Kind by putting every type
 * query to the element, so that a wrong type and an element answering two queries both show. A tag
 * that has no element type must give null, which counts as Kind::None.
 */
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

#include <gtest/gtest.h>

using namespace PAVIN;

namespace {

enum class Kind { None, Category, Parameter, SpinBox, TextBox, RadioButton, CheckBox, ComboBox, Other, Range };

// The one type query that answers, or None; more than one answering is a fault.
Kind KindOf(const CKOVAPavinElement* element)
{
    if (!element)
        return Kind::None;
    // Collects all answers instead of returning the first, so that the size check below can see an
    // element that claims two types.
    std::vector<Kind> kinds;
    if (element->AsCategory())
        kinds.push_back(Kind::Category);
    if (element->AsParameter())
        kinds.push_back(Kind::Parameter);
    if (element->AsSpinBox())
        kinds.push_back(Kind::SpinBox);
    if (element->AsTextBox())
        kinds.push_back(Kind::TextBox);
    if (element->AsRadioButton())
        kinds.push_back(Kind::RadioButton);
    if (element->AsCheckBox())
        kinds.push_back(Kind::CheckBox);
    if (element->AsComboBox())
        kinds.push_back(Kind::ComboBox);
    if (element->AsOther())
        kinds.push_back(Kind::Other);
    if (element->AsRange())
        kinds.push_back(Kind::Range);
    EXPECT_EQ(element->AsSettings(), nullptr);
    EXPECT_EQ(kinds.size(), 1u);
    // The failed EXPECT above does not leave the function, and front() of an empty vector is
    // undefined, so the empty case is handled here.
    return kinds.empty() ? Kind::None : kinds.front();
}

} // namespace

TEST(ElementFactory, TagsIgnoreCase)
{
    struct Case {
        const char* tag;
        Kind kind;
    };
    // "Categor" and "Categories" show that the whole tag has to match: neither a shortened nor a
    // lengthened name passes for "Category".
    const Case cases[] = {
        { "Category", Kind::Category }, { "category", Kind::Category }, { "SUBCATEGORY", Kind::Category },
        { "Parameter", Kind::Parameter }, { "PARAMETER", Kind::Parameter }, { "SpinBox", Kind::SpinBox },
        { "textbox", Kind::TextBox }, { "RadioButton", Kind::RadioButton }, { "checkBOX", Kind::CheckBox },
        { "ComboBox", Kind::ComboBox }, { "OTHER", Kind::Other }, { "range", Kind::Range }, { "<xmlattr>", Kind::None },
        { "Item", Kind::None }, { "Categories", Kind::None }, { "Categor", Kind::None }, { "", Kind::None },
        { "Driver", Kind::None }, { "\x83\x4a\x83\x65", Kind::None }, // a Shift_JIS tag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto element = CreateElement(c.tag);
        EXPECT_EQ(KindOf(element.get()), c.kind);
        // Null is the expected result for the Kind::None rows, so the state of a new element is
        // checked only where there is one.
        if (element) {
            EXPECT_EQ(element->ChildCount(), 0u);
            EXPECT_EQ(element->Parent(), nullptr); // nothing read before Parse
        }
    }
}
