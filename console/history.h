#pragma once
// Undo and redo of the scene: the object list and the active object. One
// step is one user action: a press to its release, a key, a run of wheel
// notches or of typing on one object, a load.

#include "console/entree.h"

#include <cstdint>
#include <functional>
#include <vector>

struct SceneState {
    std::vector<entree> objects;
    std::int32_t active = 0;
};

// True when the object lists hold the same records; the active object alone
// is no change.
bool sameScene(const SceneState& a, const SceneState& b);

// A step starts from the scene as it is; a step already open stays open.
void beginStep();
// Closes the open step, kept when it changed the objects.
void endStep();

// Runs of the same kind on the same object make one step; anything else ends
// them. While a button is held they join its step.
enum class RunKind { Wheel, TrackTyping };
void continueRun(RunKind kind, std::int32_t object);

// True while a step opened by beginStep (a press) is open.
bool pressStepOpen();

// One action, one step; while a button is held it joins the press's step, so
// a drag stays whole.
void oneStep(const std::function<void()>& action);

// Close any open step, then restore the scene before the last step (after the
// last undone one) and send every object whose position or track changed;
// objects that leave the scene are first sent to the centre, as a deletion does.
// False when there is nothing to undo (redo).
bool undoScene();
bool redoScene();

// What was last saved or loaded: "unsaved" is a scene whose objects differ
// from it in what a scene file keeps (track, group, position).
void markSceneSaved();
bool sceneUnsaved();

// Forgets every step and takes the empty scene as the saved one.
void clearSceneHistory();

// Every model global back to its start-up value and the history emptied
// (tests use it). Here rather than beside the model, which needs nothing
// that snapshots it.
void resetConsoleModel();
std::size_t sceneUndoCount();
std::size_t sceneRedoCount();
