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

// Closes the attributes however spawning ends.
class SpawnAttributes {
  public:
    SpawnAttributes() { ok_ = posix_spawnattr_init(&attr_) == 0; }
    ~SpawnAttributes() {
        if (ok_) posix_spawnattr_destroy(&attr_);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return ok_ ? &attr_ : nullptr; }

    // Its own process group: a terminal's interrupt aimed at the console
    // leaves the companion running.
    void ownGroup() {
        if (!ok_) return;
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attr_, 0);
    }

  private:
    posix_spawnattr_t attr_;
    bool ok_ = false;
};

// Each argument reaches the program as it is, without a shell.
void start(const std::string& program, std::vector<std::string> args) {
    reapCompanions();
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    SpawnAttributes attr;
    attr.ownGroup();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, attr.get(), argv.data(), environ) == 0)
        started.push_back(pid);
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
