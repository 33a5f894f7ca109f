#include "console/daw_hand.h"

#include "console/globals.h"
#include "console/object_moves.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Every float's value, in the C locale.
std::string number(float v) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), v);
    return error == std::errc() ? std::string(text.data(), end) : "0";
}

DawHand& consoleHand() {
    static DawHand hand;
    return hand;
}

// What the file was last written from: at rest, a pass compares this and
// writes nothing.
struct Written {
    std::uint64_t sent = ~std::uint64_t{0};
    std::int32_t rendu = -1;
    std::vector<std::int32_t> held;
    bool operator==(const Written& o) const {
        return sent == o.sent && rendu == o.rendu && held == o.held;
    }
};
Written lastState;
std::uint64_t sentTotal = 0;
std::string lastWritten;

// Beside the file, then renamed over it: the DAW never reads half a file.
// Nothing when the data folder is not there: no session was made from it.
void writeText(const std::string& path, const std::string& text) {
    if (text == lastWritten) return;
    const std::filesystem::path file(path);
    std::error_code ec;
    if (!std::filesystem::is_directory(file.parent_path(), ec)) return;
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return;
    }
    if (std::rename(temporary.c_str(), path.c_str()) == 0) lastWritten = text;
}

} // namespace

void noteHandSent(DawHand& hand, std::int32_t track, float x, float y, float z) {
    DawHand::Track& t = hand.tracks[track];
    t.x = x;
    t.y = y;
    t.z = z;
    ++t.sent;
}

std::string handText(const DawHand& hand) {
    std::string text = "rendu " + std::to_string(hand.rendu) + "\n";
    for (const auto& [track, t] : hand.tracks) {
        if (track < 1) continue; // no strip: nothing the DAW could hold
        text += std::to_string(track) + (t.held ? " 1 " : " 0 ") + number(t.x) + " " + number(t.y) +
                " " + number(t.z) + " " + std::to_string(t.sent) + "\n";
    }
    return text;
}

void noteSentToHand(std::int32_t track, float x, float y, float z) {
    noteHandSent(consoleHand(), track, x, y, z);
    ++sentTotal;
}

void writeHand(const std::string& path) {
    Written now{sentTotal, prefRendu, {}};
    if (flagObjActif)
        for (std::size_t i = 0; i < tabEntree.size(); ++i)
            if (inDrag(static_cast<std::int32_t>(i))) now.held.push_back(tabEntree[i].track);
    if (now == lastState) return;
    lastState = now;
    DawHand& hand = consoleHand();
    hand.rendu = prefRendu;
    for (auto& [track, t] : hand.tracks)
        t.held = std::find(now.held.begin(), now.held.end(), track) != now.held.end();
    writeText(path, handText(hand));
}

void releaseHand(const std::string& path) {
    DawHand& hand = consoleHand();
    for (auto& [track, t] : hand.tracks)
        t.held = false;
    writeText(path, handText(hand));
}
