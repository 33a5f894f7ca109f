#pragma once
// The DAW's XML files read and written whole, keeping whatever they hold
// besides the few elements this command edits.

#include <pugixml.hpp>
#include <string>
#include <string_view>

// The text parsed into doc, comments and declaration included; false when
// it is not well-formed XML.
bool parseXml(pugi::xml_document& doc, std::string_view text);

// The DAW's file of that root element, parsed into doc; an empty or blank
// text becomes a new document holding only that root. The root, or a null
// node when the text is not such a file.
pugi::xml_node dawFileRoot(pugi::xml_document& doc, std::string_view text, const char* root);

// The document as text, indented as the DAW indents its files.
std::string xmlText(const pugi::xml_document& doc);
