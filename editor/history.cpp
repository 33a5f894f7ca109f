/*
 * Snapshots the editor's layout globals as whole LayoutState values. The step recorder reads the
 * live state through current, writes it back through restore and compares two states with
 * sameLayout. A second snapshot, saved, serves only the unsaved test, so undoing back to the saved
 * table makes the layout count as saved again.
 */
#include "editor/history.h"

#include "common/history.h"
#include "common/status_line.h"
#include "editor/globals.h"

#include <utility>

namespace {

bool sameSpeaker(const nSpeaker& a, const nSpeaker& b) {
    return a.sortie == b.sortie && a.canal == b.canal && sameFloat(a.x, b.x) &&
           sameFloat(a.y, b.y) && sameFloat(a.z, b.z);
}

struct Cell {
    Typing kind;
    int row;
    bool operator==(const Cell& o) const { return kind == o.kind && row == o.row; }
};
LayoutState saved; // as last saved or opened

LayoutState current() {
    return {tabSpeaker, newPlan, newBoxPlan, planActif, posRightRed, curSelect};
}

// Taking the state by value lets its vectors be moved into the globals without emptying a snapshot
// the caller still holds.
void restore(LayoutState state) {
    tabSpeaker = std::move(state.speakers);
    newPlan = std::move(state.planes);
    newBoxPlan = std::move(state.boxes);
    planActif = state.active;
    posRightRed = state.activeBox;
    curSelect = state.selected;
    // With 3 speakers restored, a selection of 3 is dropped and one of 2 is kept.
    if (curSelect < 0 || static_cast<std::size_t>(curSelect) >= tabSpeaker.size())
        curSelect = noSelection;
    // A drag under way does not go on over the restored layout.
    flagObjActif = false;
}

UndoSteps<LayoutState, Cell> steps(current, restore, sameLayout);

} // namespace

bool sameLayout(const LayoutState& a, const LayoutState& b) {
    const auto sameBox = [](sf::Vector2f p, sf::Vector2f q) {
        return sameFloat(p.x, q.x) && sameFloat(p.y, q.y);
    };
    return sameList(a.speakers, b.speakers, sameSpeaker) &&
           sameList(a.planes, b.planes, sameFloat) && sameList(a.boxes, b.boxes, sameBox);
}

void beginLayoutStep() {
    steps.begin();
}

void endLayoutStep() {
    steps.end();
}

void oneLayoutStep(const std::function<void()>& action) {
    steps.one(action);
}

void continueCellTyping(Typing kind, int row) {
    steps.continueRun({kind, row});
}

bool undoLayout() {
    return steps.undo();
}

bool redoLayout() {
    return steps.redo();
}

void markLayoutSaved() {
    saved = current();
}

bool layoutUnsaved() {
    return !sameLayout(saved, current());
}

void clearLayoutHistory() {
    steps.clear();
    // An empty state, not current(): a table still on screen then counts as unsaved.
    saved = {};
}

void resetEditorModel() {
    restoreStartValues();
    clearLayoutHistory();
    clearStatus();
}

std::size_t layoutUndoCount() {
    return steps.undoCount();
}

std::size_t layoutRedoCount() {
    return steps.redoCount();
}
