#include "console/scene_file.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/text_file.h"
#include "console/globals.h"
#include "console/osc.h"

#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t fieldCount = 5; // track, groupe, x, y, z

std::string sceneText() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    for (const entree& e : tabEntree)
        out << e.track << ',' << e.groupe << ',' << e.x << ',' << e.y << ',' << e.z << ",\n";
    return out.str();
}

std::optional<entree> objectOf(const std::vector<std::string_view>& fields) {
    if (fields.size() != fieldCount) return std::nullopt;
    const auto track = leadingInt(fields[0]);
    const auto groupe = leadingInt(fields[1]);
    const auto x = leadingFloat(fields[2]);
    const auto y = leadingFloat(fields[3]);
    const auto z = leadingFloat(fields[4]);
    if (!track || !groupe || !x || !y || !z) return std::nullopt;
    // The group indexes the marker textures.
    if (*groupe < 0 || *groupe >= groupCount) return std::nullopt;
    entree e;
    e.track = *track;
    e.groupe = *groupe;
    e.trackAux = defautTrack;
    e.x = *x;
    e.y = *y;
    e.z = *z;
    e.r = defautR;
    return e;
}

} // namespace

std::string scenePath(const std::string& name) {
    return home + "/orvilo/" + name + ".obj";
}

void saveSpace() {
    const std::string name = inpTextFileString;
    std::cout << " save space " << name << std::endl;
    const std::string path = scenePath(name);
    std::cout << "file :" << path << std::endl;
    if (name.empty()) return;
    if (!writeFileAtomic(path, sceneText())) std::cerr << fileError << std::endl;
}

void openSpace() {
    const std::string name = inpTextFileString;
    std::cout << " open space " << name << std::endl;
    const std::string path = scenePath(name);
    std::cout << "file :" << path << std::endl;
    if (name.empty()) return;
    const auto content = readWholeFile(path);
    if (!content) {
        std::cerr << fileError << std::endl;
        return;
    }

    std::vector<entree> scene;
    std::istringstream lines(*content);
    std::string line;
    for (long number = 1; std::getline(lines, line); ++number) {
        std::cout << "ligne :" << line << std::endl;
        if (const auto e = objectOf(commaFields(line)))
            scene.push_back(*e);
        else
            std::cerr << "Ligne " << number << " ignorée dans " << path << std::endl;
    }
    // The wrong file chosen must not cost the user the scene on screen.
    if (scene.empty() && !content->empty()) {
        std::cerr << noValidLine(path) << std::endl;
        return;
    }
    tabEntree = std::move(scene);
    if (objActif < 0 || static_cast<size_t>(objActif) >= tabEntree.size()) objActif = noObject;
    // The DAW's panners would otherwise keep the previous scene's positions.
    for (size_t i = 0; i < tabEntree.size(); ++i)
        gain(static_cast<std::int32_t>(i));
}
