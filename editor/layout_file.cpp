#include "editor/layout_file.h"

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

void startPlane(float z) {
    newPlan.push_back(z);
    newBoxPlan.push_back(loadedPlaneBox(z));
    posRightRed = rightRedOfLoadedPlane(z);
    planActif = z;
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

    tabSpeaker.clear();
    newPlan.clear();
    newBoxPlan.clear();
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
        tabSpeaker.push_back(*record);
        // A plane per run of equal heights, in file order.
        if (newPlan.empty() || record->z != newPlan.back()) startPlane(record->z);
    }
}
