#include "description/CTAVXmlReader.h"

#include "platform/MessageBox.h"
#include "util/FileContents.h"
#include "util/PathUtilities.h"
#include "util/XmlDepthScan.h"

#include <boost/property_tree/xml_parser.hpp>

#include <new>
#include <sstream>

namespace {

namespace xml = boost::property_tree::xml_parser;

// Reports even when memory has run out: then without the box, and with a text that needs no allocation.
bool Fail(std::string& error, const std::string& fileName, unsigned long line, const char* message)
{
    try {
        error = XmlErrorText(fileName, line, message);
        AfxMessageBox(error.c_str(), MB_ICONERROR);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    return false;
}

} // namespace

std::string XmlErrorText(const std::string& fileName, unsigned long line, const std::string& message)
{
    return "XMLException Error at file \"" + fileName + "\", line " + std::to_string(line) + "\n  Message: " + message;
}

CTAVXmlReader::CTAVXmlReader(std::string fileName)
    : m_fileName(std::move(fileName))
{
}

bool CTAVXmlReader::Read(std::string& error)
{
    try {
        std::string text;
        std::string unread;
        if (!ReadFileContents(NormalizeSeparators(m_fileName), text, unread)) // the box names no reason
            return Fail(error, m_fileName, 0, "cannot open file");
        if (std::optional<XmlTextPosition> tooDeep = FindTooDeepElement(text, XmlParser::PropertyTree))
            return Fail(error, m_fileName, tooDeep->line, XmlDepthMessage().c_str());
        if (std::optional<XmlTextPosition> null = FindNullCharacterReference(text))
            return Fail(error, m_fileName, null->line, XmlNullCharacterMessage().c_str());
        std::istringstream stream(std::move(text));
        boost::property_tree::ptree tree;
        try {
            xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
        } catch (const xml::xml_parser_error& parseError) {
            return Fail(error, m_fileName, parseError.line(), parseError.message().c_str());
        }
        // The parser takes a file of nothing or of comments only, but such a file describes nothing.
        if (tree.empty())
            return Fail(error, m_fileName, 0, "no root element");
        m_tree.swap(tree);
        return true;
    } catch (const std::bad_alloc&) { // in the parser or in the reading around it; nothing is kept
        return Fail(error, m_fileName, 0, "out of memory");
    }
}
