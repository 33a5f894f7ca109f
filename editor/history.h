#pragma once
// Undo and redo of the layout: the speaker table and the planes. One step is
// one user action: a press to its release, a key, the typing into one cell.

#include "editor/globals.h"
#include "editor/speaker.h"

#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <functional>
#include <vector>

struct LayoutState {
    std::vector<nSpeaker> speakers;
    std::vector<float> planes;
    std::vector<sf::Vector2f> boxes;
    float active = 0;       // planActif
    sf::Vector2f activeBox; // posRightRed
    int selected = 0;       // curSelect
};

// True when the table and the planes are the same; choosing a plane or a row
// alone is no change.
bool sameLayout(const LayoutState& a, const LayoutState& b);

// A step starts from the layout as it is; a step already open stays open.
void beginLayoutStep();
// Closes the open step, kept when it changed the table or the planes.
void endLayoutStep();
// Typing into the same cell (its column and row) makes one step; while a
// button is held it joins the press's step.
void continueCellTyping(Typing kind, int row);

// One action, one step; while a button is held it joins the press's step.
void oneLayoutStep(const std::function<void()>& action);

// Close any open step, then restore the layout before the last step (after the
// last undone one); the selection is dropped when its row is gone.
// False when there is nothing to undo (redo).
bool undoLayout();
bool redoLayout();

// The layout as it was last saved or opened (empty at start): it is unsaved
// when its table or planes differ from that.
void markLayoutSaved();
bool layoutUnsaved();

void clearLayoutHistory(); // the saved layout becomes the empty one too

// Every model global back to its start-up value, the history and the status
// line emptied (tests use it). Here rather than beside the model, which needs
// nothing that snapshots it.
void resetEditorModel();
std::size_t layoutUndoCount();
std::size_t layoutRedoCount();
