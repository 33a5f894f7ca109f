// The scene reader, as the console's open button calls it, on any bytes.

#include "console/globals.h"
#include "console/osc.h"
#include "console/scene_file.h"
#include "fuzz/fuzz_home.h"

#include <vector>

namespace {

constexpr const char* sceneName = "fuzz";

// A copy of the console's objects and active index, taken so that later loads do not alter it.
struct Scene {
    std::vector<entree> objects;
    std::int32_t active;
    bool operator==(const Scene& o) const {
        if (active != o.active || objects.size() != o.objects.size()) return false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const entree &a = objects[i], &b = o.objects[i];
            // Every comparison is exact, so a NaN coordinate would make a scene differ even from
            // itself.
            if (a.track != b.track || a.groupe != b.groupe || a.select != b.select || a.x != b.x ||
                a.y != b.y || a.z != b.z || a.r != b.r)
                return false;
        }
        return true;
    }
};

Scene current() {
    return {tabEntree, objActif};
}

// What the console shows before each input: anything a load could not give.
void setPrevious() {
    entree a, b;
    a.track = 7;
    a.groupe = 3;
    a.x = 0.25f;
    a.y = -0.5f;
    a.z = 0.75f;
    a.r = 0.5f;
    b.track = 8;
    b.groupe = 31;
    // checkLoaded requires select to be 0 after a load, so this mark shows whether the old objects
    // are still there.
    b.select = 1;
    tabEntree = {a, b};
    // The index of b, the last valid one in the table of two.
    objActif = 1;
}

void checkLoaded(const Scene& s) {
    for (const entree& e : s.objects) {
        require(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z),
                "an object has finite coordinates");
        require(e.groupe >= 0 && e.groupe < groupCount, "an object's group is 0 to 31");
        require(e.select == 0 && e.r == defautR,
                "an object gets the defaults for what is not stored");
    }
    // Either no object is active or the index lies in the table. Negative values are ruled out
    // before the cast, which would turn them into huge sizes. For an empty scene only noObject
    // passes.
    require(s.active == noObject ||
                (s.active >= 0 && static_cast<std::size_t>(s.active) < s.objects.size()),
            "the active object exists");
}

// Works on the current globals, so a second call saves what the first one read back.
Scene saveAndOpen() {
    saveSpace(sceneName);
    openSpace(sceneName);
    return current();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The home and the stream redirection last for the whole run; only their contents change
    // between inputs.
    static const FuzzHome dir;
    static QuietStreams quiet;
    static const std::string file = dir.path() + "/orvilo/" + sceneName + ".obj";
    // rejected() searches the collected error text, so messages from the previous input must go
    // first.
    quiet.clear();
    home = dir.path();
    prefDAW = dawArdour; // with no host: every send is built, none leaves
    prefServeur.clear();
    // Set before the load, so that a rejected file can be told from one that changed something.
    setPrevious();
    const Scene previous = current();

    writeInput(file, data, size);
    openSpace(sceneName);
    const Scene loaded = current();
    if (quiet.rejected(file)) {
        require(loaded == previous, "a rejected load leaves the scene unchanged");
        require(size > 0, "an empty file is not rejected");
        // Nothing was loaded, so the checks on loaded objects do not apply.
        return 0;
    }
    checkLoaded(loaded);
    require(size == 0 || !loaded.objects.empty(), "a file that loads gives objects");
    require(size > 0 || loaded.objects.empty(), "an empty file gives an empty scene");

    const Scene again = saveAndOpen();
    // Checked before the loop, which indexes both scenes by the first one's size.
    require(again.objects.size() == loaded.objects.size() && again.active == loaded.active,
            "a saved scene reads back whole");
    for (std::size_t i = 0; i < loaded.objects.size(); ++i) {
        const entree &a = loaded.objects[i], &b = again.objects[i];
        require(a.track == b.track && a.groupe == b.groupe, "tracks and groups read back");
        // A tolerance is needed as the file keeps six significant digits; select and r are left to
        // the full comparison below.
        require(sameToSixDigits(a.x, b.x) && sameToSixDigits(a.y, b.y) && sameToSixDigits(a.z, b.z),
                "positions read back to six digits");
    }
    // The values were rounded by the first save, so this round must reproduce every field exactly.
    require(saveAndOpen() == again, "a scene read back saves and reads back the same");
    return 0;
}
