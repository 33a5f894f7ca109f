#include "common/history.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

bool sameInt(const int& a, const int& b) {
    return a == b;
}

// A value the model holds, changed by steps and moved by undo and redo.
struct Model {
    History<int> history{sameInt};
    int value = 0;
    void step(int to) {
        history.begin(value);
        value = to;
        history.commit(value);
    }
    bool undo() {
        const auto s = history.undo(value);
        if (s) value = *s;
        return s.has_value();
    }
    bool redo() {
        const auto s = history.redo(value);
        if (s) value = *s;
        return s.has_value();
    }
};

// What a sequence of actions leaves: the value, and the steps to undo and redo.
struct Case {
    const char* actions;
    int value;
    size_t undos, redos;
};

// Actions: a digit is a step to that value, u undo, r redo.
const Case cases[] = {
    {"", 0, 0, 0},
    {"u", 0, 0, 0},
    {"r", 0, 0, 0},
    {"1", 1, 1, 0},
    {"1u", 0, 0, 1},
    {"1ur", 1, 1, 0},
    {"123uu", 1, 1, 2},
    {"123uur", 2, 2, 1},
    {"123uuu", 0, 0, 3},
    {"123uuuu", 0, 0, 3},
    {"123uuurrr", 3, 3, 0},
    {"123uuurrrr", 3, 3, 0},
    // A new change after an undo drops the redo steps.
    {"123uu5", 5, 2, 0},
    {"123uu5r", 5, 2, 0},
    {"123uu5uu", 0, 0, 2},
    // A step that changed nothing is not kept, and keeps the redo steps.
    {"11", 1, 1, 0},
    {"0", 0, 0, 0},
    {"12u1", 1, 1, 1},
    {"12u1r", 2, 2, 0},
};

TEST(History, ActionSequences) {
    for (const Case& c : cases) {
        Model m;
        for (const char* a = c.actions; *a; ++a) {
            if (*a == 'u')
                m.undo();
            else if (*a == 'r')
                m.redo();
            else
                m.step(*a - '0');
        }
        EXPECT_EQ(m.value, c.value) << c.actions;
        EXPECT_EQ(m.history.undoCount(), c.undos) << c.actions;
        EXPECT_EQ(m.history.redoCount(), c.redos) << c.actions;
    }
}

TEST(History, AStepRunsFromBeginToCommit) {
    Model m;
    m.history.begin(m.value);
    for (int v = 1; v <= 5; ++v) {
        m.value = v;
        m.history.begin(m.value); // already open: the start stays 0
    }
    m.history.commit(m.value);
    EXPECT_EQ(m.history.undoCount(), 1u);
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(m.value, 0);
    // A commit with no step open keeps nothing.
    m.history.commit(7);
    EXPECT_EQ(m.history.undoCount(), 0u);
}

TEST(History, KeepsTheLatestThousandSteps) {
    Model m;
    const int steps = static_cast<int>(historyDepth) + 200;
    for (int v = 1; v <= steps; ++v)
        m.step(v);
    EXPECT_EQ(m.history.undoCount(), historyDepth);
    int undone = 0;
    while (m.undo())
        ++undone;
    EXPECT_EQ(undone, static_cast<int>(historyDepth));
    EXPECT_EQ(m.value, steps - static_cast<int>(historyDepth));
    while (m.redo()) {
    }
    EXPECT_EQ(m.value, steps);
}

TEST(History, ClearForgetsEverything) {
    Model m;
    m.step(1);
    m.step(2);
    m.undo();
    m.history.begin(m.value);
    m.history.clear();
    EXPECT_FALSE(m.history.isOpen());
    EXPECT_FALSE(m.undo());
    EXPECT_FALSE(m.redo());
    EXPECT_EQ(m.value, 1);
}

// A model the engine reads and restores through free functions, as the
// programs' globals are.
int model = 0;
int readModel() {
    return model;
}
void restoreModel(int value) {
    model = value;
}

struct Kind {
    char name;
    bool operator==(const Kind& o) const { return name == o.name; }
};

// Actions: [ and ] a press and its release, a digit one action setting the
// model, a and b a notch of a run of that kind (+1 and +10), u undo, r redo,
// c clear.
const Case stepCases[] = {
    {"", 0, 0, 0},
    {"1", 1, 1, 0},
    {"12", 2, 2, 0},
    {"12u", 1, 1, 1},
    // A press is one step; actions and runs while it is held join it.
    {"[12]", 2, 1, 0},
    {"[12]u", 0, 0, 1},
    {"[1ab2]u", 0, 0, 1},
    {"[]", 0, 0, 0},
    {"1u[]r", 1, 1, 0},
    // A run of one kind is one step; anything else ends it.
    {"aaau", 0, 0, 1},
    {"aabu", 2, 1, 1},
    {"aabuu", 0, 0, 2},
    {"aa5u", 2, 1, 1},
    {"aaua", 1, 0, 1},
    // Undo and redo close the open step first.
    {"[5u", 0, 0, 1},
    {"[5ur", 5, 1, 0},
    // Clear forgets the steps and the run under way.
    {"12c", 2, 0, 0},
    {"12cu", 2, 0, 0},
    {"acau", 1, 0, 1},
};

TEST(UndoSteps, ActionSequences) {
    for (const Case& c : stepCases) {
        model = 0;
        UndoSteps<int, Kind> steps(readModel, restoreModel, sameInt);
        for (const char* a = c.actions; *a; ++a) {
            switch (*a) {
            case '[': steps.begin(); break;
            case ']': steps.end(); break;
            case 'a':
                steps.continueRun({'a'});
                model += 1;
                break;
            case 'b':
                steps.continueRun({'b'});
                model += 10;
                break;
            case 'u': steps.undo(); break;
            case 'r': steps.redo(); break;
            case 'c': steps.clear(); break;
            default: steps.one([a] { model = *a - '0'; });
            }
        }
        EXPECT_EQ(model, c.value) << c.actions;
        EXPECT_EQ(steps.undoCount(), c.undos) << c.actions;
        EXPECT_EQ(steps.redoCount(), c.redos) << c.actions;
    }
}

TEST(UndoSteps, APressIsOpenOnlyOutsideARun) {
    UndoSteps<int, Kind> steps(readModel, restoreModel, sameInt);
    EXPECT_FALSE(steps.pressOpen());
    steps.begin();
    EXPECT_TRUE(steps.pressOpen());
    steps.end();
    steps.continueRun({'a'});
    EXPECT_FALSE(steps.pressOpen());
}

TEST(SameFloat, NaNEqualsItselfAndNothingElse) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(sameFloat(nan, nan));
    EXPECT_TRUE(sameFloat(0.5f, 0.5f));
    EXPECT_TRUE(sameFloat(0.0f, -0.0f));
    EXPECT_FALSE(sameFloat(nan, 0.5f));
    EXPECT_FALSE(sameFloat(0.5f, nan));
    EXPECT_FALSE(sameFloat(0.5f, 0.25f));
}

} // namespace
