// The element factory: which element class a tag of a description file makes, and the reading of
// one child node in a container (category, parameter, root).
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <memory>
#include <string>

namespace PAVIN {

class CKOVAPavinElement;

// A new, empty element for the tag, compared without regard to ASCII case: Category and
// SubCategory, Parameter, SpinBox, TextBox, RadioButton, CheckBox, ComboBox, Other, Range. Null for
// any other tag (the attribute set included) and when the element cannot be made.
std::unique_ptr<CKOVAPavinElement> CreateElement(const std::string& tag);

// Makes the element of the child's tag, lets it parse the node and files it in the parent under
// its key. A tag the factory does not know is skipped; an element whose key is already taken is
// deleted, so the first element filed under a key wins. True when the element was filed.
bool ParseChildElement(CKOVAPavinElement& parent, const std::string& tag, const boost::property_tree::ptree& node);

} // namespace PAVIN
