#include "description/CTAVXmlReader.h"

#include "platform/MessageBox.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <fstream>

namespace {

namespace xml = boost::property_tree::xml_parser;

// Description files may name their files with backslashes.
std::string OpenablePath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool Fail(std::string& error, const std::string& fileName, unsigned long line, const std::string& message)
{
    error = XmlErrorText(fileName, line, message);
    AfxMessageBox(error.c_str(), MB_ICONERROR);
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
    std::ifstream stream(OpenablePath(m_fileName), std::ios::binary);
    if (!stream)
        return Fail(error, m_fileName, 0, "cannot open file");
    boost::property_tree::ptree tree;
    try {
        xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
    } catch (const xml::xml_parser_error& parseError) {
        return Fail(error, m_fileName, parseError.line(), parseError.message());
    }
    // The parser takes a file of nothing or of comments only, but such a file describes nothing.
    if (tree.empty())
        return Fail(error, m_fileName, 0, "no root element");
    m_tree.swap(tree);
    return true;
}
