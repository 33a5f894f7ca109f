// The layout reader, as the editor's open button calls it, on any bytes.

#include "editor/globals.h"
#include "editor/layout_file.h"
#include "editor/plan_mapping.h"
#include "fuzz/fuzz_home.h"

#include <vector>

namespace {

// Serves both as newFileString and in the path the input is written to; the two must agree for
// loadSpace to read that input.
constexpr const char* layoutName = "fuzz";

bool same(const nSpeaker& a, const nSpeaker& b) {
    return a.sortie == b.sortie && a.canal == b.canal && a.x == b.x && a.y == b.y && a.z == b.z;
}

// A copy of the globals that a load may change, so states before and after can be compared.
struct Layout {
    std::vector<nSpeaker> table;
    std::vector<float> planes;
    std::vector<sf::Vector2f> boxes;
    float active;
    sf::Vector2f marker;
    bool operator==(const Layout& o) const {
        // The sizes must match before the loop indexes both tables.
        if (table.size() != o.table.size()) return false;
        for (std::size_t i = 0; i < table.size(); ++i)
            if (!same(table[i], o.table[i])) return false;
        return planes == o.planes && boxes == o.boxes && active == o.active && marker == o.marker;
    }
};

Layout current() {
    return {tabSpeaker, newPlan, newBoxPlan, planActif, posRightRed};
}

// What the editor shows before each input.
void setPrevious() {
    // A state no load may give: both speakers are at 0.25, yet there is a second plane at -0.5 and
    // the first plane is active. checkLoaded would refuse it, so old values left behind by a load
    // show up.
    constexpr float z = 0.25f;
    tabSpeaker = {{1, 2, 0.5f, -0.5f, z}, {0, 3, -1, 1, z}};
    newPlan = {z, -0.5f};
    newBoxPlan = {loadedPlaneBox(z), loadedPlaneBox(-0.5f)};
    planActif = z;
    posRightRed = rightRedOfLoadedPlane(z);
}

bool finite(sf::Vector2f p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void checkLoaded(const Layout& l) {
    std::vector<float> runs;
    for (const nSpeaker& s : l.table) {
        require(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z),
                "a speaker has finite coordinates");
        // Only neighbours are merged: heights 0, 1, 1, 0 give the runs 0, 1, 0, hence three
        // planes.
        if (runs.empty() || runs.back() != s.z) runs.push_back(s.z);
    }
    require(l.planes == runs, "a plane per run of equal heights");
    require(l.boxes.size() == l.planes.size(), "a box per plane");
    for (const sf::Vector2f box : l.boxes)
        require(finite(box), "a plane box lies at a finite place");
    require(finite(l.marker), "the plane marker lies at a finite place");
    // With no planes, the active height is left unchecked.
    if (!l.planes.empty()) require(l.active == l.planes.back(), "the last plane is active");
}

// Saves whatever the globals hold now, so each call continues from the previous load.
Layout saveAndLoad() {
    saveSpace();
    loadSpace();
    return current();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and kept for all inputs. dir comes before file, whose path is built from it.
    static const FuzzHome dir;
    static QuietStreams quiet;
    static const std::string file = dir.path() + "/orvilo/DSP/" + layoutName + ".spc";
    // Drops the last input's messages, or rejected() could find an old one.
    quiet.clear();
    home = dir.path();
    newFileString = layoutName;
    setPrevious();
    const Layout previous = current();

    writeInput(file, data, size);
    loadSpace();
    const Layout loaded = current();
    if (quiet.rejected(file)) {
        require(loaded == previous, "a rejected load leaves the layout unchanged");
        require(size > 0, "an empty file is not rejected");
        // The table still holds the previous layout, which checkLoaded is not meant for.
        return 0;
    }
    checkLoaded(loaded);
    require(size == 0 || !loaded.table.empty(), "a file that loads gives speakers");
    require(size > 0 || loaded.table.empty(), "an empty file gives an empty table");

    // Heights equal to six digits share a plane once saved, so only the
    // table is compared with what the input gave.
    const Layout again = saveAndLoad();
    require(again.table.size() == loaded.table.size(), "a saved layout reads back whole");
    for (std::size_t i = 0; i < loaded.table.size(); ++i) {
        const nSpeaker &a = loaded.table[i], &b = again.table[i];
        require(a.sortie == b.sortie && a.canal == b.canal, "outputs and channels read back");
        // 0.1234567 may come back as 0.123457: the difference of 3e-7 is within the tolerance of
        // about 6e-7.
        require(sameToSixDigits(a.x, b.x) && sameToSixDigits(a.y, b.y) && sameToSixDigits(a.z, b.z),
                "positions read back to six digits");
    }
    checkLoaded(again);
    // The first save has already rounded the positions, so a second must change nothing and exact
    // equality is required.
    require(saveAndLoad() == again, "a layout read back saves and reads back the same");
    return 0;
}
