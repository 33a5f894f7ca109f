#include "editor/layout_file.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/text_file.h"
#include "editor/dsp_dir.h"
#include "editor/globals.h"
#include "editor/html_export.h"
#include "editor/plan_mapping.h"

#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view layoutExtension = ".spc";
constexpr std::size_t fieldCount = 5;

// Nothing unless the line holds exactly five numeric fields.
std::optional<nSpeaker> readRecord(std::string_view line) {
    const std::vector<std::string_view> fields = commaFields(line);
    if (fields.size() != fieldCount) return std::nullopt;
    const auto sortie = leadingInt(fields[0]);
    const auto canal = leadingInt(fields[1]);
    const auto x = leadingFloat(fields[2]);
    const auto y = leadingFloat(fields[3]);
    const auto z = leadingFloat(fields[4]);
    if (!sortie || !canal || !x || !y || !z) return std::nullopt;
    return nSpeaker{*sortie, *canal, *x, *y, *z};
}

// The table and planes a file gives, kept apart until it proves usable.
struct Loaded {
    std::vector<nSpeaker> table;
    std::vector<float> planes;
    std::vector<sf::Vector2f> boxes;
};

void startPlane(Loaded& loaded, float z) {
    loaded.planes.push_back(z);
    loaded.boxes.push_back(loadedPlaneBox(z));
    std::cout << "nsp.z :" << z << std::endl;
}

} // namespace

std::string layoutText(const std::vector<nSpeaker>& table) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    for (const nSpeaker& s : table)
        out << s.sortie << ',' << s.canal << ',' << static_cast<double>(s.x) << ','
            << static_cast<double>(s.y) << ',' << static_cast<double>(s.z) << ",\n";
    return out.str();
}

void saveSpace() {
    const std::string path = dspFilePath(layoutExtension);
    std::cout << "file :" << path << std::endl;
    if (!newFileString.empty()) writeDspFile(path, layoutText(tabSpeaker));
    saveTableauHtml();
}

void loadSpace() {
    const std::string path = dspFilePath(layoutExtension);
    std::cout << "file :" << path << std::endl;
    if (newFileString.empty()) return;
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        std::cerr << fileError << std::endl;
        return;
    }

    Loaded loaded;
    std::string_view rest = *content;
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);

        std::cout << "ligne :" << line << std::endl;
        const std::optional<nSpeaker> record = readRecord(line);
        if (!record) {
            std::cerr << "Ligne " << number
                      << " ignorée : cinq nombres suivis chacun d'une virgule attendus"
                      << std::endl;
            continue;
        }
        loaded.table.push_back(*record);
        // A plane per run of equal heights, in file order.
        if (loaded.planes.empty() || record->z != loaded.planes.back())
            startPlane(loaded, record->z);
    }
    // The wrong file chosen must not cost the user the table on screen.
    if (loaded.table.empty() && !content->empty()) {
        std::cerr << noValidLine(path) << std::endl;
        return;
    }
    tabSpeaker = std::move(loaded.table);
    newPlan = std::move(loaded.planes);
    newBoxPlan = std::move(loaded.boxes);
    if (!newPlan.empty()) {
        posRightRed = rightRedOfLoadedPlane(newPlan.back());
        planActif = newPlan.back();
    }
}
