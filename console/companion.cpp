#include "console/companion.h"

#include "console/globals.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::vector<pid_t> started; // not yet collected

// How a companion starts: in its own process group, so that a terminal's
// interrupt aimed at the console leaves it running, and without the
// console's descriptors beyond the standard three (its display connection
// and sockets would outlive the console).
class SpawnSetup {
  public:
    SpawnSetup() {
        attrOk_ = posix_spawnattr_init(&attr_) == 0;
        if (attrOk_) {
            posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETPGROUP);
            posix_spawnattr_setpgroup(&attr_, 0);
        }
        actionsOk_ = posix_spawn_file_actions_init(&actions_) == 0;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        if (actionsOk_) posix_spawn_file_actions_addclosefrom_np(&actions_, firstOwnFd);
#endif
    }
    ~SpawnSetup() {
        if (attrOk_) posix_spawnattr_destroy(&attr_);
        if (actionsOk_) posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    const posix_spawnattr_t* attr() const {
        return attrOk_ ? &attr_ : nullptr;
    }
    const posix_spawn_file_actions_t* actions() const {
        return actionsOk_ ? &actions_ : nullptr;
    }

  private:
    static constexpr int firstOwnFd = 3;
    posix_spawnattr_t attr_;
    posix_spawn_file_actions_t actions_;
    bool attrOk_ = false, actionsOk_ = false;
};

// Each argument reaches the program as it is, without a shell.
void start(const std::string& program, std::vector<std::string> args) {
    reapCompanions();
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const SpawnSetup setup;
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, program.c_str(), setup.actions(), setup.attr(), argv.data(), environ);
    if (error == 0) started.push_back(pid); // a failed start leaves nothing to collect
}

} // namespace

void reapCompanions() {
    started.erase(std::remove_if(started.begin(), started.end(),
                                 [](pid_t pid) {
                                     const pid_t r = waitpid(pid, nullptr, WNOHANG);
                                     return r == pid || (r < 0 && errno == ECHILD);
                                 }),
                  started.end());
}

void newSurface() {
    const std::string editor = defInstall + "/quenlay";
    std::cout << " dest: " << editor << " " << defInstall << " " << home << std::endl;
    start(editor, {defInstall, home});
}

void newInstanceSpace() {
    start(defInstall + "/multiOrvilo.sh", {});
}
