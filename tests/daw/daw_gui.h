#pragma once
// The DAW's own GUI as a user runs it, under the test display: a private
// configuration that skips the first-run welcome and offers the Dummy
// backend, the backend picked in its Audio/MIDI set-up window, its dialogs
// answered with real input, and a clean quit.

#include "testsupport/harness.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The lock every test that starts the DAW holds: its surfaces listen on
// fixed ports. Already held when an ancestor (flock(1) around ctest) has it.
class DawLock {
  public:
    DawLock();
    ~DawLock();
    DawLock(const DawLock&) = delete;
    DawLock& operator=(const DawLock&) = delete;

  private:
    int fd_ = -1;
};

class DawGui {
  public:
    static constexpr const char* binary = "/usr/bin/ardour";
    static bool installed();
    // HOME's DAW configuration as a first run needs it; call before anything
    // else writes it (the session command keeps what it finds).
    static void prepare(const std::string& home);

    DawGui(Desktop& screen, const std::string& home, const std::string& sessionFile);
    ~DawGui(); // a DAW still running is killed

    // Answers its windows until the session is loaded and its surfaces
    // listen; false (see why()) on a window it does not know or a time-out.
    bool open(std::chrono::milliseconds timeout = 60s);
    // Ctrl+Q; unsaved changes are saved or dropped as its dialog offers.
    // True once it has exited.
    enum class Changes { save, drop };
    bool quit(Changes changes, std::chrono::milliseconds timeout = 30s);

    // Each window met and what was done, in order: "TITLE: ANSWER".
    const std::vector<std::string>& met() const { return met_; }
    const std::string& why() const { return why_; }

  private:
    bool answer(Window w, const std::string& title);
    std::optional<Window> editor();
    // What the window shows, as daw-gui-NAME.png in the build tree.
    void shot(Window w, const std::string& name);
    Desktop& screen_;
    std::string home_, file_, editorTitle_, why_;
    std::unique_ptr<Program> daw_;
    std::vector<std::string> met_;
    Changes onQuit_ = Changes::drop;
};

// Whether a TCP port on this machine accepts a connection.
bool portListens(int port);
