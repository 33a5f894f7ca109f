/*
 * Checks how output and channel numbers shared between speaker rows are found, reported and drawn.
 * Small tables built from number pairs go through clashingCells, which flags cells, and
 * clashWarnings, which words each shared number with its row numbers. The fixture tests then run
 * the same checks on the global tabSpeaker after a sort, a renumbering and a save. The last test
 * renders the table off-screen and classifies the colour of the digits in chosen cells.
 */
#include "editor/clashes.h"

#include "common/ui.h"
#include "editor/create_window.h"
#include "editor/drawables.h"
#include "editor/layout_file.h"
#include "editor/speaker_table.h"
#include "tests/editor/editor_home.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

namespace {

// Gives each row its own x (0.1, 0.2, 0.3...), so rows with equal numbers remain distinct records
// and can be told apart in a saved file.
std::vector<nSpeaker> withNumbers(const std::vector<std::pair<int, int>>& numbers) {
    std::vector<nSpeaker> table;
    float x = 0;
    for (const auto& [sortie, canal] : numbers)
        table.push_back({sortie, canal, x += 0.1f, 0, 0});
    return table;
}

// One two-character mark per row, each followed by a blank: "SC " when both numbers are shared,
// "-- " when neither is. An empty table gives an empty string.
std::string flags(const std::vector<RowClash>& cells) {
    std::string out;
    for (const RowClash& c : cells)
        out += std::string(c.sortie ? "S" : "-") + (c.canal ? "C" : "-") + " ";
    return out;
}

TEST(Clashes, AreFoundPerNumberWithOutputZeroNeverClashing) {
    struct Case {
        std::vector<std::pair<int, int>> numbers;
        std::string cells;
        std::vector<std::string> warnings;
    };
    // Warnings count rows from 1 and come with outputs first, then channels, each by rising
    // number: output 1 precedes output 3 though 3 appears first in the table. Only output 0 is
    // exempt; a shared -1 clashes, and so does a channel shared by a row whose output is 0.
    const Case cases[] = {
        {{}, "", {}},
        {{{1, 1}, {2, 2}, {3, 3}}, "-- -- -- ", {}},
        {{{0, 1}, {0, 2}, {0, 3}}, "-- -- -- ", {}},
        {{{0, 4}, {5, 4}}, "-C -C ", {"Canal 4 en double : lignes 1, 2"}},
        {{{3, 1}, {1, 2}, {3, 3}, {1, 2}, {3, 7}, {2, 8}},
         "S- SC S- SC S- -- ",
         {"Sortie 1 en double : lignes 2, 4", "Sortie 3 en double : lignes 1, 3, 5",
          "Canal 2 en double : lignes 2, 4"}},
        {{{-1, 9}, {-1, 9}},
         "SC SC ",
         {"Sortie -1 en double : lignes 1, 2", "Canal 9 en double : lignes 1, 2"}},
    };
    for (const Case& c : cases) {
        const std::vector<nSpeaker> table = withNumbers(c.numbers);
        SCOPED_TRACE(flags(clashingCells(table)));
        EXPECT_EQ(flags(clashingCells(table)), c.cells);
        EXPECT_EQ(clashWarnings(table), c.warnings);
    }
}

using ClashTable = EditorHomeTest;

TEST_F(ClashTable, FollowTheRecordsThroughASortAndVanishOnRenumbering) {
    tabSpeaker = withNumbers({{2, 5}, {7, 5}, {2, 1}, {0, 3}});
    triTableauSd();
    // The flags fit the order 7/5, 2/5, 2/1, 0/3: outputs descending, so the row numbers in the
    // warnings are those after the sort.
    EXPECT_EQ(flags(clashingCells(tabSpeaker)), "-C SC S- -- ");
    EXPECT_EQ(clashWarnings(tabSpeaker),
              (std::vector<std::string>{"Sortie 2 en double : lignes 2, 3",
                                        "Canal 5 en double : lignes 1, 2"}));
    Capture out;
    tableauRenumS(0);
    tableauRenumC(0);
    EXPECT_EQ(flags(clashingCells(tabSpeaker)), "-- -- -- -- ");
    EXPECT_TRUE(clashWarnings(tabSpeaker).empty());
}

TEST_F(ClashTable, ASaveReportsEachSharedNumberAndStillWritesTheFile) {
    tabSpeaker = withNumbers({{1, 1}, {1, 2}, {0, 2}});
    newFileString = "twice";
    Capture out;
    Capture err(std::cerr);
    saveSpace();
    EXPECT_EQ(err.lines(), (std::vector<std::string>{"Sortie 1 en double : lignes 1, 2",
                                                     "Canal 2 en double : lignes 2, 3"}));
    // All three rows are written with their shared numbers unchanged.
    EXPECT_EQ(readDsp("twice.spc"), "1,1,0.1,0,0,\n1,2,0.2,0,0,\n0,2,0.3,0,0,\n");
}

// What colour the darkest stroke of a cell's number has.
enum class Ink { None, Black, Red, Orange, Other };

// Picks the pixel with the least blue, since black, red and orange all have little of it. For row
// 1 the scan covers y 581 to 598, in the 19 columns from anchor - 20 to anchor - 2.
Ink inkAt(const sf::Image& image, int anchor, int row) {
    constexpr int firstRowY = 556, rowHeight = 24;
    const int top = firstRowY + rowHeight * row;
    sf::Color darkest(255, 255, 255);
    for (int y = top + 1; y < top + rowHeight - 5; ++y)
        for (int x = anchor - 20; x <= anchor - 2; ++x) {
            const sf::Color c = image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (c.b < darkest.b) darkest = c;
        }
    if (darkest.b > 70) return Ink::None;
    if (darkest.r < 70 && darkest.g < 70) return Ink::Black;
    if (darkest.r > 200 && darkest.g < 70) return Ink::Red;
    // Green from 70 to 110 falls between red and orange and gives Other, so a doubtful shade fails
    // the test instead of passing as either.
    if (darkest.r > 200 && darkest.g > 110 && darkest.g < 175) return Ink::Orange;
    return Ink::Other;
}

TEST_F(ClashTable, SharedNumbersAreOrangeButTheSelectedRowStaysRed) {
    sf::RenderTexture target;
    if (!target.create(createWidth, createHeight)) GTEST_SKIP() << "no off-screen target";
    if (!font.loadFromFile(ORVILO_INSTALL_DIR "/gui/Arial.ttf") &&
        !font.loadFromFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"))
        GTEST_SKIP() << "no font";
    tableauValue.setFont(font);
    tableauValue.setCharacterSize(13);

    // Output 1 is shared by rows 0, 1 and 3, channel 2 by rows 1 and 2. Row 1 clashes in both
    // columns and is also selected, so it shows which colour wins.
    tabSpeaker = withNumbers({{1, 4}, {1, 2}, {3, 2}, {1, 5}, {6, 6}});
    curSelect = 1;
    offsetTableau = 0;
    target.clear(panelColour); // the table's own background is not set up here
    createContentDraw(target);
    // SFML needs display() before the texture is read, or the copied image may not hold what was
    // drawn.
    target.display();
    const sf::Image image = target.getTexture().copyToImage();

    constexpr int sortieAnchor = 782, canalAnchor = 814, zAnchor = 990;
    struct Cell {
        int anchor, row;
        Ink ink;
    };
    // The z cells show that orange stays on the shared number while red covers the selected row.
    // Row 5 lies past the five records and must be blank.
    const Cell cells[] = {
        {sortieAnchor, 0, Ink::Orange}, {canalAnchor, 0, Ink::Black},
        {zAnchor, 0, Ink::Black},       {sortieAnchor, 1, Ink::Red},
        {canalAnchor, 1, Ink::Red},     {zAnchor, 1, Ink::Red},
        {sortieAnchor, 2, Ink::Black},  {canalAnchor, 2, Ink::Orange},
        {sortieAnchor, 3, Ink::Orange}, {canalAnchor, 3, Ink::Black},
        {sortieAnchor, 4, Ink::Black},  {canalAnchor, 4, Ink::Black},
        {sortieAnchor, 5, Ink::None},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " anchor " + std::to_string(c.anchor));
        EXPECT_EQ(inkAt(image, c.anchor, c.row), c.ink);
    }
}

} // namespace
