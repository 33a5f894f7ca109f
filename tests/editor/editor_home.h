/*
 * Gives a test an editor model at its start values and a private home, and records window requests
 * in place of carrying them out. SetUp resets the model, sets home, then swaps in a window doer
 * that appends to windowCalls; TearDown puts the earlier doer back and resets the model again. The
 * file helpers work under orvilo/DSP in the temporary directory.
 */
#pragma once
// The editor model at its start values, its home a fresh temporary directory.

#include "editor/globals.h"
#include "editor/history.h"
#include "editor/window_set.h"
#include "tests/support/capture.h"
#include "testsupport/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What the handlers opened and closed, in order: no window appears in tests.
struct WindowCall {
    EditorWindow window;
    bool open;
    bool operator==(const WindowCall& o) const { return window == o.window && open == o.open; }
};
inline std::vector<WindowCall> windowCalls;

class EditorHomeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEditorModel();
        // A fatal failure here ends SetUp and keeps the test body from running with an empty home.
        ASSERT_FALSE(tmp.path().empty());
        home = tmp.path();
        windowCalls.clear();
        previousDoer = setWindowDoer([](EditorWindow w, bool open) {
            windowCalls.push_back({w, open});
        });
    }
    void TearDown() override {
        setWindowDoer(previousDoer);
        resetEditorModel();
    }

    std::string dspPath(const std::string& file) const { return tmp / ("orvilo/DSP/" + file); }
    void writeDsp(const std::string& file, const std::string& content) const {
        std::filesystem::create_directories(tmp / "orvilo/DSP");
        tmp.write("orvilo/DSP/" + file, content);
    }
    std::string readDsp(const std::string& file) const { return tmp.read("orvilo/DSP/" + file); }
    bool dspExists(const std::string& file) const { return std::filesystem::exists(dspPath(file)); }
    // Names in the data directory, to catch stray temporary files.
    std::vector<std::string> dspListing() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With an error code, a missing directory gives an empty list and no exception.
        for (const auto& e : std::filesystem::directory_iterator(tmp / "orvilo/DSP", ec))
            names.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting lets a test compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir tmp;
    WindowDoer previousDoer = nullptr;
};

inline std::ostream& operator<<(std::ostream& os, const WindowCall& c) {
    return os << (c.open ? "open " : "close ") << static_cast<int>(c.window);
}

// Coordinates are compared exactly, with no tolerance.
inline bool operator==(const nSpeaker& a, const nSpeaker& b) {
    return a.sortie == b.sortie && a.canal == b.canal && a.x == b.x && a.y == b.y && a.z == b.z;
}

inline std::ostream& operator<<(std::ostream& os, const nSpeaker& s) {
    return os << "{" << s.sortie << ", " << s.canal << ", " << s.x << ", " << s.y << ", " << s.z
              << "}";
}
