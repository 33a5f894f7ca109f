/*
 * Finds numbers shared by several speakers, grouping the table's rows by output and by channel.
 * The same two groupings serve the cell flags and the warning lines, so both report the same
 * clashes. They are rebuilt at each call, and nothing is kept between calls.
 */
#include "editor/clashes.h"

#include <map>

namespace {

using Rows = std::map<std::int32_t, std::vector<std::size_t>>; // number -> rows holding it

Rows outputRows(const std::vector<nSpeaker>& table) {
    Rows rows;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].sortie != 0) rows[table[i].sortie].push_back(i);
    return rows;
}

// Channel 0 is grouped like any other number, so two rows on it clash.
Rows channelRows(const std::vector<nSpeaker>& table) {
    Rows rows;
    for (std::size_t i = 0; i < table.size(); ++i)
        rows[table[i].canal].push_back(i);
    return rows;
}

void warn(std::vector<std::string>& lines, const Rows& rows, const std::string& what) {
    for (const auto& [number, at] : rows) {
        if (at.size() < 2) continue;
        // Rows 0 and 2 on output 5 give "Sortie 5 en double : lignes 1, 3".
        std::string line = what + " " + std::to_string(number) + " en double : lignes ";
        for (std::size_t k = 0; k < at.size(); ++k)
            line += (k == 0 ? "" : ", ") + std::to_string(at[k] + 1);
        lines.push_back(line);
    }
}

} // namespace

std::vector<RowClash> clashingCells(const std::vector<nSpeaker>& table) {
    std::vector<RowClash> cells(table.size());
    for (const auto& [number, at] : outputRows(table))
        if (at.size() > 1)
            for (std::size_t i : at)
                cells[i].sortie = true;
    for (const auto& [number, at] : channelRows(table))
        if (at.size() > 1)
            for (std::size_t i : at)
                cells[i].canal = true;
    return cells;
}

std::vector<std::string> clashWarnings(const std::vector<nSpeaker>& table) {
    std::vector<std::string> lines;
    warn(lines, outputRows(table), "Sortie");
    warn(lines, channelRows(table), "Canal");
    return lines;
}
