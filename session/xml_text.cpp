#include "session/xml_text.h"

#include <sstream>

bool parseXml(pugi::xml_document& doc, std::string_view text) {
    return doc.load_buffer(text.data(), text.size(), pugi::parse_full, pugi::encoding_utf8);
}

std::string xmlText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}
