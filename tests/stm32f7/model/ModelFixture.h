// Helpers of the model tests: the small test chip description, project files written from text
// and read back as trees.
#pragma once

#include "platform/MessageBox.h"
#include "stm32f7/description/CStm32HighMcuSettings.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

inline std::string ModelData(const std::string& name)
{
    return std::string(TQ6_TEST_DATA_DIR) + "/stm32f7/model/" + name;
}

// The test chip description with its GPIO, Ethernet and trace sub-descriptions; chip BARECHIP has
// none of the channels.
inline void LoadTestChip(CStm32HighMcuSettings& settings, const std::string& chip = "TESTCHIP")
{
    settings.SetChipName(chip);
    ASSERT_TRUE(settings.Load(ModelData("TESTCHIP.pavin")));
    settings.LoadSubDescriptions(ModelData("TESTCHIP.pavin"));
}

// The tree of an XML text, read as project files are read.
inline boost::property_tree::ptree ParseXmlText(const std::string& text)
{
    namespace xml = boost::property_tree::xml_parser;
    std::istringstream stream(text);
    boost::property_tree::ptree tree;
    xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
    return tree;
}

// The first element of the text, for the records' Load.
inline boost::property_tree::ptree ParseElement(const std::string& text) { return ParseXmlText(text).front().second; }

// The names of the element's children in order, attributes left out.
inline std::vector<std::string> ChildNames(const boost::property_tree::ptree& element)
{
    std::vector<std::string> names;
    for (const auto& [name, child] : element) {
        if (name != "<xmlattr>")
            names.push_back(name);
    }
    return names;
}

// The element's children as name and text, in order, attributes left out.
using ChildTexts = std::vector<std::pair<std::string, std::string>>;
inline ChildTexts TextsOfChildren(const boost::property_tree::ptree& element)
{
    ChildTexts texts;
    for (const auto& [name, child] : element) {
        if (name != "<xmlattr>")
            texts.emplace_back(name, child.data());
    }
    return texts;
}

// An element with a child of each name and text, in order.
inline boost::property_tree::ptree ElementOf(const ChildTexts& texts)
{
    boost::property_tree::ptree element;
    for (const auto& [name, text] : texts)
        element.push_back({ name, boost::property_tree::ptree(text) });
    return element;
}

// Collects the texts of the message boxes shown while it lives.
class BoxCapture {
public:
    BoxCapture()
    {
        s_texts.clear();
        m_previous = SetMessageBoxObserver(&Observe);
    }
    BoxCapture(const BoxCapture&) = delete;
    BoxCapture& operator=(const BoxCapture&) = delete;
    ~BoxCapture() { SetMessageBoxObserver(m_previous); }

    const std::vector<std::string>& Texts() const { return s_texts; }

private:
    static int Observe(const char* text, const char*, UINT)
    {
        s_texts.emplace_back(text);
        return IDOK;
    }

    static inline std::vector<std::string> s_texts;
    MessageBoxObserver m_previous = nullptr;
};
