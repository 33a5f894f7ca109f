#pragma once
// Two speakers on one output (or one channel) feed one amplifier input twice.
// Output 0 means no output and never clashes.

#include "editor/speaker.h"

#include <cstdint>
#include <string>
#include <vector>

// Which cells of a row share their number with another row.
struct RowClash {
    bool sortie = false;
    bool canal = false;
};

// One entry per row, same order as the table.
std::vector<RowClash> clashingCells(const std::vector<nSpeaker>& table);

// One line per shared number, outputs first, each in ascending order, naming
// the rows from 1 as they stand in the table.
std::vector<std::string> clashWarnings(const std::vector<nSpeaker>& table);
