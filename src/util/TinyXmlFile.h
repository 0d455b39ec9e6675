// Loading a TinyXML document from its file, with the checks every XML reader of the plug-in makes first.
#pragma once

#include <string>

class TiXmlDocument;

// Names the document after the path and parses the file's text as TiXmlDocument::LoadFile does, unless the file
// cannot be read (TinyXML's own "Failed to open file" error, also for a directory, a FIFO, a device or a file
// larger than 64 MiB: util/FileContents.h) or nests elements deeper than the readers' limit (util/XmlDepthScan.h;
// refused before any parsing). The text checked is the text parsed, read once. False with the report of
// TinyXmlErrorText in the error text. Exceptions of the parser (bad_alloc) pass to the caller.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& path, std::string& error);
