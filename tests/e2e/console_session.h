#pragma once
// A real console under the test display, its OSC heard by a real server.

#include "tests/support/osc_receiver.h"
#include "testsupport/harness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

constexpr const char* mainTitle = "Vue de dessus";
constexpr const char* questionTitle = "Question";
// The question window's answers (centres of their buttons).
constexpr std::pair<int, int> saveAnswer{82, 85}, discardAnswer{226, 85}, cancelAnswer{364, 85};
inline const Rgb barColour{203, 213, 217};
inline const Rgb group0Colour{254, 1, 1}; // the marker colour of group 0

class ConsoleSession : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.ok()) << "no display";
        ASSERT_TRUE(daw.ok());
    }
    std::string preferences() const {
        return "DAW=0\ndestination=127.0.0.1\nportD=" + std::to_string(daw.port()) + "\ntrack=0\n";
    }
    std::unique_ptr<Program> start(const Installation& inst) {
        inst.writePreferences(preferences());
        return std::make_unique<Program>(inst.install() + "/orvilo",
                                         std::vector<std::string>{inst.install(), inst.home()});
    }
    // The main window of a console that has started, moved to the screen's corner.
    std::optional<Window> mainWindow(Program& console) {
        if (!console.waitLine(" objetCreate 1")) return std::nullopt;
        const auto main = screen.findWindow(mainTitle, console.pid());
        if (main) screen.move(*main, 0, 0);
        return main;
    }
    // The same, once the views are laid out for the mapped window's size and
    // the first object's three messages have been heard and dropped.
    std::optional<Window> readyWindow(Program& console) {
        auto main = mainWindow(console);
        if (!main || !console.waitLine(" e.size.width: 810 e.size.height: 846")) return {};
        daw.receive(3);
        daw.clear();
        return main;
    }
    // The close button of the main window, answering "Ne pas enregistrer"
    // when the console asks about unsaved changes; its exit status.
    std::optional<int> closeDiscarding(Program& console, Window main) {
        screen.close(main);
        for (int i = 0; i < 400; ++i) {
            if (const auto status = console.waitExit(50ms)) return status;
            const auto asked = screen.windows(questionTitle);
            if (asked.empty()) continue;
            screen.click(asked.front(), discardAnswer.first, discardAnswer.second);
            return console.waitExit();
        }
        return console.waitExit();
    }
    // Every message that arrived within a short quiet period, then forgotten.
    std::vector<OscMessage> heard(size_t atLeast = 0) {
        if (atLeast) daw.receive(atLeast);
        auto all = daw.drain(std::chrono::milliseconds(300));
        daw.clear();
        return all;
    }
    Desktop screen;
    OscReceiver daw;
};

// (x, y, z) of each object sent, from Ardour messages in threes.
struct Sent {
    int track;
    float x, y, z;
};
inline std::vector<Sent> sentObjects(const std::vector<OscMessage>& messages) {
    std::vector<Sent> out;
    for (size_t i = 0; i + 2 < messages.size(); i += 3) {
        const auto value = [&](size_t k) { return std::get<float>(messages[i + k].args[3]); };
        out.push_back({std::get<int>(messages[i].args[0]), value(0), value(1), value(2)});
    }
    return out;
}
