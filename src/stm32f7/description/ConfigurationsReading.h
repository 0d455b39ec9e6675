// The reading that the chip description and its sub-descriptions share: the children of the
// root's "Configurations" element become the root's elements, some categories with a class of
// their own chosen by name; and the lookup of a child of one such class.
#pragma once

#include "description/CKOVAPavinElement.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <memory>
#include <string>

namespace PAVIN {

// A new element of the class that a "Category" of that name gets; null to leave the category to
// the element factory.
using CategoryClassChooser = std::unique_ptr<CKOVAPavinElement> (*)(const std::string& name);

// For each child of the node's first "Configurations" element, in document order: a child whose
// tag is exactly "Category" gets the chooser's element when it gives one, any other child the
// factory's; the element reads the child with the root as parent and is filed in the root (the
// first element under a key wins). False when the node has no "Configurations".
bool ReadConfigurations(
    CKOVAPavinElement& root, const boost::property_tree::ptree& node, CategoryClassChooser chooseCategory);

// Lets the element read the node with the parent as its parent and files it in the parent under
// its key; an element whose key is taken is deleted. True when it was filed.
bool ParseAndFile(
    CKOVAPavinElement& parent, std::unique_ptr<CKOVAPavinElement> element, const boost::property_tree::ptree& node);

// True when the text begins with the prefix.
bool StartsWith(const std::string& text, const char* prefix);

// The child filed under the key when it is of that class, else null.
template <typename Element> const Element* FindChildOfClass(const CKOVAPavinElement* element, const std::string& key)
{
    return dynamic_cast<const Element*>(FindChild(element, key));
}

// A copy of what the accessor (of the element's class or a base of it) gives of the element; an empty value
// for a null element.
template <typename Element, typename Owner, typename Value>
Value CopyOrEmpty(const Element* element, const Value& (Owner::*accessor)() const)
{
    return element ? (element->*accessor)() : Value();
}

} // namespace PAVIN
