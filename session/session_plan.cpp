/*
 * Turns a scene's text and a layout's text into the plan of a DAW session. The scene is read first
 * and settles the track count and the positions; the layout then gives the outputs. Lines that
 * can't be read become warnings and the work goes on, while a plan with no usable track, too many
 * tracks or no output is refused with a message for the user.
 */
#include "session/session_plan.h"

#include "common/daw_names.h"
#include "common/text_file.h"
#include "console/scene_line.h"

#include <algorithm>
#include <map>

namespace {

template <class Visit> void forEachLine(std::string_view text, Visit&& visit) {
    // Numbers start at 1 and count blank lines too, so that warnings match what a text editor
    // shows. A newline at the very end adds no extra line.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        visit(number, text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

} // namespace

std::string trackName(std::int32_t n) {
    return trackStripPrefix + std::to_string(n);
}

std::variant<SessionPlan, std::string> planSession(std::string_view scene,
                                                   std::string_view layout) {
    SessionPlan plan;
    int objects = 0;
    std::map<std::int32_t, TrackPosition> last;
    forEachLine(scene, [&](int number, std::string_view line) {
        const auto object = sceneRecordOf(splitCommaFields(line));
        if (!object) {
            plan.warnings.push_back("Scène, ligne " + std::to_string(number) + " ignorée");
            return;
        }
        ++objects;
        const std::int32_t track = object->first;
        // The DAW counts strips from 1: such an object would move no plug-in.
        if (track < 1)
            plan.warnings.push_back("Scène, ligne " + std::to_string(number) +
                                    " : l'objet est sur la piste " + std::to_string(track) +
                                    ", qu'aucune piste du DAW ne reçoit");
        // The highest track sets the count: objects on 2 and 5 give 5 tracks, of which 1, 3 and 4
        // have no position.
        plan.trackCount = std::max(plan.trackCount, track);
        // A later object on the same track replaces the earlier one.
        if (track >= 1) last[track] = {track, object->x, object->y, object->z};
    });
    if (objects == 0)
        return std::string("La scène ne contient aucun objet ; placez-en dans le pupitre et "
                           "enregistrez la scène");
    // The count starts at 0 and track numbers below 1 can't raise it, so this means that objects
    // were read but none is on a usable track.
    if (plan.trackCount < 1)
        return std::string("Aucun objet de la scène n'est sur une piste de 1 à ") +
               std::to_string(maxTracks) +
               " ; donnez-leur une piste dans le pupitre et enregistrez la scène";
    if (plan.trackCount > maxTracks)
        return "Piste " + std::to_string(plan.trackCount) + " : au plus " +
               std::to_string(maxTracks) +
               " pistes ; changez la piste de ces objets dans le pupitre et enregistrez la scène";
    // The map iterates by ascending key, which gives the positions their order by track.
    for (const auto& [track, position] : last)
        plan.positions.push_back(position);

    forEachLine(layout, [&](int number, std::string_view line) {
        const auto speaker = recordOf(splitCommaFields(line));
        if (!speaker) {
            plan.warnings.push_back("Disposition, ligne " + std::to_string(number) + " ignorée");
            return;
        }
        const std::int32_t output = speaker->first;
        // Leaving before the push keeps the list aligned with the plug-in's outputs: speakers on
        // 3, 0, -1 and 4 give {3, -1, 4}. The negative one keeps its place, or the 4 would slip to
        // the wrong plug-in output.
        if (output == 0) return; // no output: not in the plug-in either
        if (output < 0)
            plan.warnings.push_back("Disposition, ligne " + std::to_string(number) + " : sortie " +
                                    std::to_string(output) +
                                    ", reliée à aucune sortie de l'interface");
        plan.outputs.push_back(output);
    });
    if (plan.outputs.empty())
        return std::string("Aucune enceinte de la disposition n'a de sortie ; donnez-leur "
                           "une sortie dans l'éditeur et enregistrez la disposition");
    return plan;
}
