// The report of an XML file read with TinyXML that could not be read.
#pragma once

#include <string>

class TiXmlDocument;

// "XMLException Error at file "<path>", line <row>, column <column>", a line break, three blanks, "Message: "
// and the message; row and column are where the document's parser stopped, counted from 1 (0 when the file
// could not be opened). "out of memory" alone when not even the report can be made.
std::string TinyXmlErrorText(const std::string& path, const TiXmlDocument& document, const char* message);
// The same report for a row and a column of the caller's.
std::string TinyXmlErrorText(const std::string& path, int row, int column, const char* message);
