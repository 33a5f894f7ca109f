/*
 * Keeps the scene's undo history and tells whether the scene differs from its saved copy. The
 * shared steps object takes snapshots through current, puts them back through restore and uses
 * sameScene to detect a change. The saved copy is separate from those steps, so undoing back to it
 * makes the scene count as saved again.
 */
#include "console/history.h"

#include "common/history.h"
#include "console/globals.h"
#include "console/objects.h"

namespace {

bool sameObject(const entree& a, const entree& b) {
    return a.track == b.track && a.groupe == b.groupe && a.select == b.select &&
           sameFloat(a.x, b.x) && sameFloat(a.y, b.y) && sameFloat(a.z, b.z) && sameFloat(a.r, b.r);
}

// Compares what decides whether an object is sent again; a change of group, selection or radius
// sends nothing.
bool samePlace(const entree& a, const entree& b) {
    return a.track == b.track && sameFloat(a.x, b.x) && sameFloat(a.y, b.y) && sameFloat(a.z, b.z);
}

std::vector<entree> savedScene; // as last saved or loaded

// What a scene file keeps of an object.
bool sameFileRecord(const entree& a, const entree& b) {
    return a.track == b.track && a.groupe == b.groupe && sameFloat(a.x, b.x) &&
           sameFloat(a.y, b.y) && sameFloat(a.z, b.z);
}

struct Run {
    RunKind kind;
    std::int32_t object;
    bool operator==(const Run& o) const { return kind == o.kind && object == o.object; }
};

SceneState current() {
    return {tabEntree, objActif};
}

// Objects whose track is absent from the restored scene are centred and sent while tabEntree still
// holds them, since sending goes by index. The rest is compared index by index: going from tracks
// 1, 2, 3 to 1, 3 centres track 2, then sends track 3 again because index 1 now holds another
// track.
void restore(SceneState state) {
    for (size_t i = 0; i < tabEntree.size(); ++i) {
        entree& e = tabEntree[i];
        bool stays = false;
        for (const entree& n : state.objects)
            stays = stays || n.track == e.track;
        if (stays) continue;
        e.x = e.y = e.z = 0;
        sendObjectPosition(static_cast<std::int32_t>(i));
    }
    const std::vector<entree> before = std::move(tabEntree);
    tabEntree = std::move(state.objects);
    objActif = state.active;
    // An active index outside the restored list becomes noObject, so it cannot point past the end.
    if (objActif < 0 || static_cast<size_t>(objActif) >= tabEntree.size()) objActif = noObject;
    flagObjActif = false; // a drag under way does not go on over the restored scene
    for (size_t i = 0; i < tabEntree.size(); ++i)
        if (i >= before.size() || !samePlace(before[i], tabEntree[i]))
            sendObjectPosition(static_cast<std::int32_t>(i));
}

UndoSteps<SceneState, Run> steps(current, restore, sameScene);

} // namespace

bool sameScene(const SceneState& a, const SceneState& b) {
    return sameList(a.objects, b.objects, sameObject);
}

void beginStep() {
    steps.begin();
}

void endStep() {
    steps.end();
}

bool pressStepOpen() {
    return steps.pressOpen();
}

void oneStep(const std::function<void()>& action) {
    steps.one(action);
}

void continueRun(RunKind kind, std::int32_t object) {
    steps.continueRun({kind, object});
}

bool undoScene() {
    return steps.undo();
}

bool redoScene() {
    return steps.redo();
}

void markSceneSaved() {
    savedScene = tabEntree;
}

bool sceneUnsaved() {
    return !sameList(savedScene, tabEntree, sameFileRecord);
}

void clearSceneHistory() {
    steps.clear();
    savedScene.clear();
}

std::size_t sceneUndoCount() {
    return steps.undoCount();
}

std::size_t sceneRedoCount() {
    return steps.redoCount();
}

void resetConsoleModel() {
    // Assigned in place, so the references in globals.h stay valid.
    consoleModel = ConsoleModel{};
    clearSceneHistory();
}
