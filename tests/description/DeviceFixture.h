// The categories of the device fixture, found by name as a chip description reader meets them.
#pragma once

#include "description/CTAVXmlReader.h"
#include "description/XmlNode.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

// The node of the fixture's category of that name; an empty node when it has none.
inline boost::property_tree::ptree DeviceCategoryNode(const std::string& name)
{
    CTAVXmlReader reader(DataPath("devices.pavin"));
    std::string error;
    EXPECT_TRUE(reader.Read(error)) << error;
    for (const auto& [tag, child] : reader.Tree().front().second) {
        if (tag == "Category" && PAVIN::AttributeText(child, "name") == name)
            return child;
    }
    ADD_FAILURE() << "no category " << name;
    return {};
}
