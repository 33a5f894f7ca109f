#pragma once
// A console model at its start-up values, sending to a real OSC server.

#include "common/status_line.h"
#include "console/ask_window.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/osc.h"
#include "tests/support/capture.h"
#include "tests/support/osc_receiver.h"
#include "tests/support/scene_objects.h"

#include <gtest/gtest.h>

class ConsoleModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetConsoleModel();
        forgetQuestion();
        clearStatus();
        ASSERT_TRUE(daw.ok());
        prefDAW = dawArdour;
        prefServeur = "127.0.0.1";
        prefPortD = daw.port();
    }
    void TearDown() override {
        resetConsoleModel();
        forgetQuestion();
    }

    // An object of the track and group at (x, y, z), radius 0 as a bare record has.
    static entree object(int track, int groupe, float x = 0, float y = 0, float z = 0) {
        entree e = ::object(groupe, x, y, z, 0);
        e.track = track;
        return e;
    }

    OscReceiver daw;
};

// One Ardour message as (track, plugin, parameter, value).
struct ArdourArgs {
    int track, plugin, param;
    float value;
    bool operator==(const ArdourArgs& o) const {
        return track == o.track && plugin == o.plugin && param == o.param && value == o.value;
    }
};

inline std::ostream& operator<<(std::ostream& os, const ArdourArgs& a) {
    return os << "(" << a.track << ", " << a.plugin << ", " << a.param << ", " << a.value << ")";
}

// The arguments of Ardour messages; fails the test on any other kind.
inline std::vector<ArdourArgs> ardourArgs(const std::vector<OscMessage>& messages) {
    std::vector<ArdourArgs> out;
    for (const OscMessage& m : messages) {
        EXPECT_EQ(m.path, "/strip/plugin/parameter");
        EXPECT_EQ(m.types, "iiif");
        if (m.types != "iiif") continue;
        out.push_back({std::get<int>(m.args[0]), std::get<int>(m.args[1]), std::get<int>(m.args[2]),
                       std::get<float>(m.args[3])});
    }
    return out;
}
