#include "editor/layout_file.h"

#include "common/numbers.h"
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

namespace {

constexpr std::string_view layoutExtension = ".spc";
constexpr std::string_view jsonExtension = ".json";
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

void clearLayout() {
    tabSpeaker.clear();
    newPlan.clear();
    newBoxPlan.clear();
}

void appendSpeaker(const nSpeaker& s) {
    tabSpeaker.push_back(s);
    // A plane per run of equal heights, in file order.
    if (newPlan.empty() || s.z != newPlan.back()) startPlane(s.z);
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
    clearLayout();
    for (const nSpeaker& s : std::get<std::vector<nSpeaker>>(imported))
        appendSpeaker(s);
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

    clearLayout();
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
        appendSpeaker(*record);
    }
}
