/*
 * Sorts and renumbers the global speaker table in place and checks what moved, what was rewritten
 * and what was printed. A test fills tabSpeaker, calls one editor function, then reads a column
 * back in row order and compares it with the list in its case. Records are also compared whole, or
 * their other number column is, so that a change outside the intended column shows. Some tests
 * append to the table or expect it empty without clearing it, so they rely on the fixture to start
 * them with no speakers.
 */
#include "editor/speaker_table.h"

#include "tests/editor/editor_home.h"

#include <functional>
#include <tuple>

namespace {

using Table = EditorHomeTest;

// Duplicate keys in every column, and zero outputs.
const std::vector<nSpeaker> mixed = {
    {5, 3, 0.1f, 0.1f, 0.5f}, {0, 8, 0.2f, 0.2f, -1.0f}, {9, 8, 0.3f, 0.3f, 0.5f},
    {2, 1, 0.4f, 0.4f, 0.0f}, {5, 0, 0.5f, 0.5f, 0.25f}, {0, 3, 0.6f, 0.6f, -1.0f},
};

// Works on its own copy and orders it by all five fields, so two tables come out equal exactly
// when they hold the same records, whatever their row order. That lets rows with equal keys land
// either way round after a sort.
std::vector<nSpeaker> byAllFields(std::vector<nSpeaker> table) {
    std::sort(table.begin(), table.end(), [](const nSpeaker& a, const nSpeaker& b) {
        return std::tie(a.sortie, a.canal, a.x, a.y, a.z) <
               std::tie(b.sortie, b.canal, b.x, b.y, b.z);
    });
    return table;
}

// The key type follows from the member pointer: int for sortie and canal, float for z. Rows are
// read in their present order, so this must be called after the change under test.
template <class Key> std::vector<Key> column(Key nSpeaker::*field) {
    std::vector<Key> keys;
    for (const nSpeaker& s : tabSpeaker)
        keys.push_back(s.*field);
    return keys;
}

std::vector<int> sorties() {
    return column(&nSpeaker::sortie);
}
std::vector<int> canaux() {
    return column(&nSpeaker::canal);
}

// The keys are floats in every case so that the integer columns and the heights fit one type; the
// small integers used here convert exactly. The keys function is called after the sort, as it
// reads the live table.
struct SortCase {
    const char* name;
    void (*sort)();
    bool (*comparator)(nSpeaker, nSpeaker);
    std::function<std::vector<float>()> keys;
    std::vector<float> expected;
};

class Sorts : public Table, public ::testing::WithParamInterface<SortCase> {};

// The selected row and the scroll offset start at values other than zero, so a sort that reset
// them would be caught. They are row positions and stay at 2 and 1 even when another record now
// sits there.
TEST_P(Sorts, OrderTheWholeRecordsByTheirColumnAndNothingElse) {
    const SortCase& c = GetParam();
    tabSpeaker = mixed;
    curSelect = 2;
    offsetTableau = 1;
    // Capturing begins after the table is filled, so the empty text expected below concerns the
    // sort alone.
    Capture out;
    c.sort();
    EXPECT_EQ(c.keys(), c.expected);
    EXPECT_EQ(byAllFields(tabSpeaker), byAllFields(mixed)); // records moved whole
    EXPECT_EQ(curSelect, 2);
    EXPECT_EQ(offsetTableau, 1);
    EXPECT_EQ(out.text(), "");
}

// The low record is smaller in output, channel and height alike, so one pair serves all six
// comparators. The direction comes from the ends of the expected list: OutputDown runs from 9 to
// 0, so low before high must be false. A record never precedes itself, as std::sort needs a strict
// ordering.
TEST_P(Sorts, ComparatorPutsTheFirstExpectedKeyFirst) {
    const SortCase& c = GetParam();
    nSpeaker low{1, 1, 0, 0, -0.5f};
    nSpeaker high{2, 2, 0, 0, 0.5f};
    const bool ascending = c.expected.front() < c.expected.back();
    EXPECT_EQ(c.comparator(low, high), ascending);
    EXPECT_EQ(c.comparator(high, low), !ascending);
    EXPECT_FALSE(c.comparator(low, low));
}

TEST_P(Sorts, DoNothingOnAnEmptyTable) {
    Capture out;
    GetParam().sort();
    EXPECT_TRUE(tabSpeaker.empty());
    EXPECT_EQ(out.text(), "");
}

// The braces select the constructor that takes a range, since iterators do not convert to float.
std::vector<float> asFloats(const std::vector<int>& v) {
    return {v.begin(), v.end()};
}

// Each expected list is the whole column of the mixed table, repeats included: its outputs 5, 0,
// 9, 2, 5, 0 become 0, 0, 2, 5, 5, 9 going up. The case names become part of the test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Columns, Sorts,
                         ::testing::Values(SortCase{"OutputUp",
                                                    triTableauSa,
                                                    byOutputAscending,
                                                    [] { return asFloats(sorties()); },
                                                    {0, 0, 2, 5, 5, 9}},
                                           SortCase{"OutputDown",
                                                    triTableauSd,
                                                    byOutputDescending,
                                                    [] { return asFloats(sorties()); },
                                                    {9, 5, 5, 2, 0, 0}},
                                           SortCase{"ChannelUp",
                                                    triTableauCa,
                                                    byChannelAscending,
                                                    [] { return asFloats(canaux()); },
                                                    {0, 1, 3, 3, 8, 8}},
                                           SortCase{"ChannelDown",
                                                    triTableauCd,
                                                    byChannelDescending,
                                                    [] { return asFloats(canaux()); },
                                                    {8, 8, 3, 3, 1, 0}},
                                           SortCase{"HeightUp",
                                                    triTableauZs,
                                                    byHeightAscending,
                                                    [] { return column(&nSpeaker::z); },
                                                    {-1, -1, 0, 0.25f, 0.5f, 0.5f}},
                                           SortCase{"HeightDown",
                                                    triTableauZd,
                                                    byHeightDescending,
                                                    [] { return column(&nSpeaker::z); },
                                                    {0.5f, 0.5f, 0.25f, 0, -1, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Channels count from 10 and x grows with the row, so each record can be told apart: outputs {5,
// 0, 9} give a third row with output 9, channel 12 and x 0.2.
std::vector<nSpeaker> withOutputs(const std::vector<int>& outputs) {
    std::vector<nSpeaker> table;
    for (std::size_t i = 0; i < outputs.size(); ++i)
        table.push_back({outputs[i], static_cast<int>(10 + i), 0.1f * i, 0, 0});
    return table;
}

struct RenumSCase {
    std::vector<int> before;
    int start;
    std::vector<int> after;
    std::string trace;
};

class RenumOutputs : public Table, public ::testing::WithParamInterface<RenumSCase> {};

// The start row keeps its output and later rows count on from it. A zero stays zero and uses up no
// number: {5, 0, 9, 2} from row 0 becomes {5, 0, 6, 7}.
TEST_P(RenumOutputs, CountOnFromTheStartRowSkippingZeros) {
    const RenumSCase& c = GetParam();
    tabSpeaker = withOutputs(c.before);
    Capture out;
    tableauRenumS(c.start);
    EXPECT_EQ(sorties(), c.after);
    EXPECT_EQ(out.text(), c.trace);
    for (std::size_t i = 0; i < tabSpeaker.size(); ++i) // channels untouched
        EXPECT_EQ(tabSpeaker[i].canal, static_cast<int>(10 + i));
}

// In these traces the numbers are the next output to give, the start row's output and the first
// row's: {5, 3, 9, 9} from row 1 prints 4, 3, 5. Starting on the last of three rows still prints,
// though nothing changes. A table of one row or none, or a start outside the table, prints
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RenumOutputs,
                         ::testing::Values(RenumSCase{{5, 0, 9, 2}, 0, {5, 0, 6, 7}, " ct 6 5 5\n"},
                                           RenumSCase{{0, 0, 4}, 0, {0, 0, 1}, " ct 1 0 0\n"},
                                           RenumSCase{{5, 3, 9, 9}, 1, {5, 3, 4, 5}, " ct 4 3 5\n"},
                                           RenumSCase{{7, 0, 9, 9}, 1, {7, 0, 1, 2}, " ct 1 0 7\n"},
                                           RenumSCase{
                                               {-3, 4, 4}, 0, {-3, -2, -1}, " ct -2 -3 -3\n"},
                                           RenumSCase{{1, 2, 3}, 2, {1, 2, 3}, " ct 4 3 1\n"},
                                           RenumSCase{{4}, 0, {4}, ""}, RenumSCase{{}, 0, {}, ""},
                                           RenumSCase{{1, 2, 3}, 3, {1, 2, 3}, ""},
                                           RenumSCase{{1, 2, 3}, -1, {1, 2, 3}, ""},
                                           RenumSCase{{1, 2, 3}, 65535, {1, 2, 3}, ""}));

struct RenumCCase {
    std::vector<int> channels;
    int start;
    std::vector<int> after;
};

class RenumChannels : public Table, public ::testing::WithParamInterface<RenumCCase> {};

// Unlike outputs, channels are renumbered on rows whose output is zero too: {3, 8, 8, 1} becomes
// {3, 4, 5, 6} although the second and fourth rows have output 0. The outputs are copied before
// the call to show that they stay as they were.
TEST_P(RenumChannels, FollowOnFromTheStartRowAcrossZeroOutputs) {
    const RenumCCase& c = GetParam();
    for (std::size_t i = 0; i < c.channels.size(); ++i)
        tabSpeaker.push_back({i % 2 ? 0 : 5, c.channels[i], 0, 0, 0}); // every other output 0
    const std::vector<int> outputs = sorties();
    Capture out;
    tableauRenumC(c.start);
    EXPECT_EQ(canaux(), c.after);
    EXPECT_EQ(sorties(), outputs);
    EXPECT_EQ(out.text(), "");
}

// Rows before the start are left alone: from row 2, {3, 8, 8, 1, 0} keeps its first three channels
// and goes on with 9 and 10. A channel of zero counts like any other number. A start on the last
// row, past the end or at -1 changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RenumChannels,
                         ::testing::Values(RenumCCase{{3, 8, 8, 1}, 0, {3, 4, 5, 6}},
                                           RenumCCase{{3, 8, 8, 1, 0}, 2, {3, 8, 8, 9, 10}},
                                           RenumCCase{{0, 0, 0}, 0, {0, 1, 2}},
                                           RenumCCase{{-2, 7}, 0, {-2, -1}},
                                           RenumCCase{{3, 8, 8}, 2, {3, 8, 8}},
                                           RenumCCase{{3, 8, 8}, 3, {3, 8, 8}},
                                           RenumCCase{{3, 8, 8}, -1, {3, 8, 8}},
                                           RenumCCase{{6}, 0, {6}}, RenumCCase{{}, 0, {}}));

} // namespace
