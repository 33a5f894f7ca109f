#include "common/history.h"

#include <gtest/gtest.h>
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

// Actions: a digit is a step to that value, u undo, r redo.
struct Case {
    const char* actions;
    int value;
    size_t undos, redos;
};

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

} // namespace
