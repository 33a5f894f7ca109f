/*
 * Wraps pugixml for edits of a whole file: text is parsed into a document the caller owns, changed
 * through its nodes, then written back out as text.
 */
#include "session/xml_text.h"

#include <sstream>

bool parseXml(pugi::xml_document& doc, std::string_view text) {
    return doc.load_buffer(text.data(), text.size(), pugi::parse_full, pugi::encoding_utf8);
}

pugi::xml_node dawFileRoot(pugi::xml_document& doc, std::string_view text, const char* root) {
    // Tested before parsing because pugixml reports an error for text without any element.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        return doc.append_child(root);
    }
    if (!parseXml(doc, text)) return {};
    return doc.child(root);
}

std::string xmlText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}
