// CTAVXmlReader: reads one XML file into a property tree, with comments dropped and element texts
// trimmed (inner white space collapsed to one blank); attribute values and bytes stay as written.
// Every XML file of the plug-in that is read into a property tree goes through it.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

// The text of an XML error report: "XMLException Error at file", the file name in double quotes,
// the line, and the message on an indented second line.
std::string XmlErrorText(const std::string& fileName, unsigned long line, const std::string& message);

class CTAVXmlReader {
public:
    explicit CTAVXmlReader(std::string fileName);

    // The file's tree after a successful Read; empty before.
    const boost::property_tree::ptree& Tree() const { return m_tree; }
    // Hands the file's tree over without a copy (the property tree has no move): swaps it with the given one.
    void TakeTree(boost::property_tree::ptree& tree) { tree.swap(m_tree); }

    // Reads the file. On an XML error, a file that cannot be read (util/FileContents.h: a missing or unreadable
    // file, a directory, a FIFO, a device, one larger than 64 MiB; "cannot open file"), one without a root element,
    // one nested deeper than the readers' limit or with a character reference to NUL (util/XmlDepthScan.h), or
    // when memory runs out, fills the error text, shows it in an error message box and returns false with the tree
    // unchanged.
    bool Read(std::string& error);

private:
    boost::property_tree::ptree m_tree;
    std::string m_fileName;
};
