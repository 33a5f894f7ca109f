/*
 * Sorts and renumbers the global tabSpeaker in place. Each triTableau function hands one of the
 * comparators to sortTable. The two renumbering functions take their first number from the row at
 * start and walk down the rows in their present order, so a sort beforehand decides who gets which
 * number. Neither changes start's row or the rows above it.
 */
#include "editor/speaker_table.h"

#include "common/traces.h"
#include "editor/globals.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// All six comparators are strict, as std::sort requires: with <= or >=, equal keys would break its
// ordering rule and the sort would be undefined.
bool byOutputAscending(nSpeaker a, nSpeaker b) {
    return a.sortie < b.sortie;
}
bool byOutputDescending(nSpeaker a, nSpeaker b) {
    return a.sortie > b.sortie;
}
bool byChannelAscending(nSpeaker a, nSpeaker b) {
    return a.canal < b.canal;
}
bool byChannelDescending(nSpeaker a, nSpeaker b) {
    return a.canal > b.canal;
}
bool byHeightAscending(nSpeaker a, nSpeaker b) {
    return a.z < b.z;
}
bool byHeightDescending(nSpeaker a, nSpeaker b) {
    return a.z > b.z;
}

namespace {

void sortTable(bool (*before)(nSpeaker, nSpeaker)) {
    if (tabSpeaker.empty()) return;
    std::sort(tabSpeaker.begin(), tabSpeaker.end(), before);
}

bool isRow(int start) {
    return start >= 0 && static_cast<std::size_t>(start) < tabSpeaker.size();
}

// Numbers are counted in 64 bits so that a count past the 32-bit range is
// not undefined; it wraps when stored, as the record's field is 32 bits.
std::int32_t stored(std::int64_t n) {
    // One past the top, 2147483648, is stored as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
}

} // namespace

void triTableauSa() {
    sortTable(byOutputAscending);
}
void triTableauSd() {
    sortTable(byOutputDescending);
}
void triTableauCa() {
    sortTable(byChannelAscending);
}
void triTableauCd() {
    sortTable(byChannelDescending);
}
void triTableauZs() {
    sortTable(byHeightAscending);
}
void triTableauZd() {
    sortTable(byHeightDescending);
}

void tableauRenumS(int start) {
    if (tabSpeaker.size() < 2 || !isRow(start)) return;
    const std::int64_t a = tabSpeaker[start].sortie;
    const std::int64_t b = tabSpeaker[0].sortie;
    traceRenumbered(a + 1, a, b);
    std::int64_t next = a + 1;
    for (std::size_t r = static_cast<std::size_t>(start) + 1; r < tabSpeaker.size(); ++r) {
        // The count advances only on rows that get a number: from start 0, outputs 5, 0, 9, 2
        // become 5, 0, 6, 7.
        if (tabSpeaker[r].sortie == 0) continue;
        tabSpeaker[r].sortie = stored(next++);
    }
}

void tableauRenumC(int start) {
    if (tabSpeaker.size() < 2 || !isRow(start)) return;
    // Rows with channel 0 are numbered too, as the number depends only on the distance from start:
    // channel 4 at row 2 gives 5 at row 3 and 6 at row 4.
    const std::int64_t b = tabSpeaker[start].canal;
    for (std::size_t r = static_cast<std::size_t>(start) + 1; r < tabSpeaker.size(); ++r)
        tabSpeaker[r].canal = stored(b + static_cast<std::int64_t>(r - start));
}
