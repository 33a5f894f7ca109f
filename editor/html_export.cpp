/*
 * Builds the speaker table as one HTML string in memory, then writes it under the layout's name.
 * The text comes from a table passed in, while the saving functions take the global tabSpeaker.
 */
#include "editor/html_export.h"

#include "editor/coordinates.h"
#include "editor/dsp_dir.h"
#include "editor/globals.h"

#include <locale>
#include <sstream>

namespace {

constexpr const char* htmlExtension = ".html";

constexpr const char* heading =
    "<table border=\"1\" align=\"center\" cellpadding=\"10\" cellspacing=\"0\" "
    "style=\"background-color:#ffffff;\">\n"
    "<body>\n"
    "<tr>\n"
    "<td colspan=\"2\"><td colspan=\"3\" style=\"text-align:center;\">Coord.Cartésiennes</td>\n"
    "</tr>\n"
    "<tr>\n"
    "<td style=\"text-align:center;\">Sorties</td><td style=\"text-align:center;\">Canal</td>"
    "<td style=\"text-align:center;\">X</td><td style=\"text-align:center;\">Y</td>"
    "<td style=\"text-align:center;\">Z</td>\n"
    "</tr>\n";
constexpr const char* cell = "<td style=\"text-align:right;\">";

} // namespace

std::string tableauHtml(const std::vector<nSpeaker>& table) {
    std::ostringstream out;
    // A global locale that groups digits could print output 1000 as 1,000; the classic one keeps
    // plain digits.
    out.imbue(std::locale::classic());
    out << heading;
    // The numbers as the editor's table shows them.
    for (const nSpeaker& s : table) {
        // A speaker at x 1, y -0.5, z 0 gives the cells -0.500, 0.000, 1.000.
        out << "<tr>\n"
            << cell << s.sortie << "</td>" << cell << s.canal << "</td>" << cell << fixed3(s.y)
            << "</td>" << cell << fixed3(s.z) << "</td>" << cell << fixed3(s.x) << "</td>\n"
            << "</tr>\n";
    }
    out << "</body>\n</table>\n";
    return out.str();
}

void saveTableauHtml() {
    saveTableauHtml(newFileString);
}

bool saveTableauHtml(const std::string& name) {
    // No file was due, so this counts as success; a caller that needs a name must test for it, as
    // saveLayout does.
    if (name.empty()) return true;
    return static_cast<bool>(
        writeDspFile(dspFilePath(name, htmlExtension), tableauHtml(tabSpeaker)));
}
