/*
 * Checks the HTML table written beside a layout, comparing whole files or rows with the exact
 * expected text. The tests fill the global table and file name, call saveTableauHtml directly or
 * through saveSpace, and read the result back from the data folder. tableauHtml gives the same
 * text without writing a file.
 */
#include "editor/html_export.h"

#include "editor/layout_file.h"
#include "tests/editor/editor_home.h"

namespace {

using Html = EditorHomeTest;

// Compared byte for byte, so tag order and line feeds count. The two escaped bytes are é in UTF-8;
// the s after them is not a hex digit, so the escape ends there.
const std::string heading =
    "<table border=\"1\" align=\"center\" cellpadding=\"10\" cellspacing=\"0\" "
    "style=\"background-color:#ffffff;\">\n"
    "<body>\n"
    "<tr>\n"
    "<td colspan=\"2\"><td colspan=\"3\" "
    "style=\"text-align:center;\">Coord.Cart\xc3\xa9siennes</td>\n"
    "</tr>\n"
    "<tr>\n"
    "<td style=\"text-align:center;\">Sorties</td><td style=\"text-align:center;\">Canal</td><td "
    "style=\"text-align:center;\">X</td><td style=\"text-align:center;\">Y</td><td "
    "style=\"text-align:center;\">Z</td>\n"
    "</tr>\n";
const std::string ending = "</body>\n</table>\n";

TEST_F(Html, AnEmptyTableGivesTheHeadingAndTheEnding) {
    newFileString = "empty";
    saveTableauHtml();
    EXPECT_EQ(readDsp("empty.html"), heading + ending);
}

TEST_F(Html, ARowShowsOutputChannelThenYZXWithThreeDecimals) {
    // Three different coordinates make a swapped column visible: y 0.25, z 0, x -0.5 come out in
    // that order as 0.250, 0.000, -0.500.
    tabSpeaker = {{1, 2, -0.5f, 0.25f, 0}};
    newFileString = "one";
    saveTableauHtml();
    EXPECT_EQ(readDsp("one.html"),
              heading +
                  "<tr>\n"
                  "<td style=\"text-align:right;\">1</td><td style=\"text-align:right;\">2</td><td "
                  "style=\"text-align:right;\">0.250</td><td style=\"text-align:right;\">0.000</"
                  "td><td style=\"text-align:right;\">-0.500</td>\n"
                  "</tr>\n" +
                  ending);
}

TEST_F(Html, EverySaveRewritesTheTableWhateverIsScrolledIntoView) {
    tabSpeaker = {{1, 1, 0, 0, 0}, {0, 2, 1, -1, 0.0004f}, {3, 3, -0.0004f, 0, 0}};
    newFileString = "again";
    {
        Capture out;
        saveSpace();
    }
    const std::string first = readDsp("again.html");
    // Scrolls the table on screen by two rows; the export must still hold all three speakers.
    offsetTableau = 2;
    {
        Capture out;
        saveSpace();
    }
    EXPECT_EQ(readDsp("again.html"), first);
    EXPECT_EQ(first, tableauHtml(tabSpeaker));
    // The second speaker, with output 0, is exported like the others: y -1, z 0.0004 rounded to
    // 0.000, x 1.
    EXPECT_NE(first.find(">0</td><td style=\"text-align:right;\">2</td><td "
                         "style=\"text-align:right;\">-1.000</td><td "
                         "style=\"text-align:right;\">0.000</td><td "
                         "style=\"text-align:right;\">1.000</td>"),
              std::string::npos);
    // -0.0004 rounds to zero: written without a sign, as the table shows it.
    EXPECT_NE(first.find(">3</td><td style=\"text-align:right;\">3</td><td "
                         "style=\"text-align:right;\">0.000</td><td "
                         "style=\"text-align:right;\">0.000</td><td "
                         "style=\"text-align:right;\">0.000</td>\n"),
              std::string::npos);
}

TEST_F(Html, WithoutANameNothingIsWritten) {
    tabSpeaker = {{1, 1, 0, 0, 0}};
    Capture err(std::cerr);
    saveTableauHtml();
    // Not even the data folder is made, and the refusal is silent on standard error.
    EXPECT_FALSE(std::filesystem::exists(tmp / "orvilo"));
    EXPECT_EQ(err.text(), "");
}

} // namespace
