#include "editor/layout_file.h"

#include "common/messages.h"
#include "common/record_line.h"
#include "common/text_file.h"
#include "editor/clashes.h"
#include "editor/dsp_dir.h"
#include "editor/globals.h"
#include "editor/html_export.h"
#include "editor/layout_json.h"
#include "editor/plan_mapping.h"

#include <filesystem>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

namespace {

constexpr std::string_view layoutExtension = ".spc";
constexpr std::string_view jsonExtension = ".json";
// Nothing unless the line holds exactly five numeric fields.
std::optional<nSpeaker> readRecord(std::string_view line) {
    const std::optional<RecordLine> r = recordOf(commaFields(line));
    if (!r) return std::nullopt;
    return nSpeaker{r->first, r->second, r->x, r->y, r->z};
}

// The table and planes a file gives, kept apart until it proves usable.
struct Loaded {
    std::vector<nSpeaker> table;
    std::vector<float> planes;
    std::vector<sf::Vector2f> boxes;

    void append(const nSpeaker& s) {
        table.push_back(s);
        // A plane per run of equal heights, in file order.
        if (planes.empty() || s.z != planes.back()) {
            planes.push_back(s.z);
            boxes.push_back(loadedPlaneBox(s.z));
            std::cout << "nsp.z :" << s.z << std::endl;
        }
    }
};

// The loaded layout replaces the table and the planes; the last plane is active.
void install(Loaded&& loaded) {
    tabSpeaker = std::move(loaded.table);
    newPlan = std::move(loaded.planes);
    newBoxPlan = std::move(loaded.boxes);
    if (!newPlan.empty()) {
        posRightRed = rightRedOfLoadedPlane(newPlan.back());
        planActif = newPlan.back();
    }
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// A layout made elsewhere; on any fault the table stays as it was.
void importJson(const std::string& path) {
    std::cout << "file :" << path << std::endl;
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        std::cerr << fileError << std::endl;
        return;
    }
    const JsonImport imported = layoutFromJson(*content);
    if (const auto* error = std::get_if<JsonError>(&imported)) {
        std::cerr << path << " : " << error->message << std::endl;
        return;
    }
    Loaded loaded;
    for (const nSpeaker& s : std::get<std::vector<nSpeaker>>(imported))
        loaded.append(s);
    install(std::move(loaded));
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
    if (!newFileString.empty()) {
        for (const std::string& warning : clashWarnings(tabSpeaker))
            std::cerr << warning << std::endl;
        if (writeDspFile(path, layoutText(tabSpeaker)))
            writeDspFile(dspFilePath(jsonExtension), layoutJson(tabSpeaker, newFileString));
    }
    saveTableauHtml();
}

void loadSpace() {
    const std::string path = dspFilePath(layoutExtension);
    std::cout << "file :" << path << std::endl;
    if (newFileString.empty()) return;
    if (!fileExists(path)) {
        const std::string jsonPath = dspFilePath(jsonExtension);
        if (fileExists(jsonPath)) return importJson(jsonPath);
    }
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
        loaded.append(*record);
    }
    // The wrong file chosen must not cost the user the table on screen.
    if (loaded.table.empty() && !content->empty()) {
        std::cerr << noValidLine(path) << std::endl;
        return;
    }
    install(std::move(loaded));
}
