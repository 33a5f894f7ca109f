#pragma once
// The DAW's XML files read and written whole, keeping whatever they hold
// besides the few elements this command edits.

#include <pugixml.hpp>
#include <string>
#include <string_view>

// The text parsed into doc, comments and declaration included; false when
// it is not well-formed XML.
bool parseXml(pugi::xml_document& doc, std::string_view text);

// The document as text, indented as the DAW indents its files.
std::string xmlText(const pugi::xml_document& doc);
