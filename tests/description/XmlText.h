// Test helpers: a property tree from XML text, read as description files are read, and the
// message boxes shown meanwhile.
#pragma once

#include "platform/MessageBox.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <sstream>
#include <string>
#include <vector>

// The tree of the text's root element.
inline boost::property_tree::ptree ParseXml(const std::string& text)
{
    namespace xml = boost::property_tree::xml_parser;
    std::istringstream stream(text);
    boost::property_tree::ptree tree;
    xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
    return tree.front().second;
}

struct ShownBox {
    std::string text;
    UINT type = 0;
};

// Collects the message boxes shown while it lives.
class MessageBoxCapture {
public:
    MessageBoxCapture()
    {
        m_previous = SetMessageBoxObserver(&Observe);
        s_boxes.clear();
    }
    MessageBoxCapture(const MessageBoxCapture&) = delete;
    MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;
    ~MessageBoxCapture() { SetMessageBoxObserver(m_previous); }

    const std::vector<ShownBox>& Boxes() const { return s_boxes; }

private:
    static int Observe(const char* text, const char*, UINT type)
    {
        s_boxes.push_back({ text, type });
        return IDOK;
    }

    static inline std::vector<ShownBox> s_boxes;
    MessageBoxObserver m_previous = nullptr;
};

inline std::string DataPath(const std::string& name) { return std::string(TQ6_TEST_DATA_DIR) + "/description/" + name; }
