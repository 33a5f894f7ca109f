/*
 * Starts other programs through posix_spawn and collects them when they end. spawnInBackground is
 * the one place that starts anything, with a SpawnSetup holding the process group and descriptor
 * actions for the length of the call. runToEnd builds on it with a pipe for the output and waits
 * for the end itself; a pid obtained directly is the caller's to collect, for which reapEnded
 * serves. Since posix_spawn does not search PATH, findInPath can turn a bare name into a path
 * first.
 */
#include "common/spawn.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Its own process group, so that a terminal's interrupt aimed at this program
// leaves it running and the whole group can be stopped at once; none of this
// program's descriptors beyond the standard three (its display connection and
// sockets would outlive it).
class SpawnSetup {
  public:
    explicit SpawnSetup(int output) {
        attrOk_ = posix_spawnattr_init(&attr_) == 0;
        if (attrOk_) {
            posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETPGROUP);
            // Group 0 means a new group whose number is the child's own pid.
            posix_spawnattr_setpgroup(&attr_, 0);
        }
        actionsOk_ = posix_spawn_file_actions_init(&actions_) == 0;
        if (!actionsOk_) return;
        if (output >= 0) {
            // Actions run in the order they are added: output must be copied onto 1 and 2 before
            // the closing below takes the original away.
            posix_spawn_file_actions_adddup2(&actions_, output, 1);
            posix_spawn_file_actions_adddup2(&actions_, output, 2);
        }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        posix_spawn_file_actions_addclosefrom_np(&actions_, firstOwnFd);
#endif
    }
    ~SpawnSetup() {
        if (attrOk_) posix_spawnattr_destroy(&attr_);
        if (actionsOk_) posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    // Null when the initialisation failed, which posix_spawn reads as its defaults; actions() does
    // likewise.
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

} // namespace

std::optional<pid_t> spawnInBackground(const std::string& program, std::vector<std::string> args,
                                       int output) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    // argv points into the strings of args, which must not change or move until posix_spawn has
    // returned.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const SpawnSetup setup(output);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), setup.actions(), setup.attr(), argv.data(), environ) !=
        0)
        return std::nullopt;
    return pid;
}

std::optional<Finished> runToEnd(const std::string& program, std::vector<std::string> args) {
    int ends[2];
    // Close-on-exec keeps both ends out of the child; the copies dup2 makes on 1 and 2 do not
    // inherit the flag.
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    // This process must close its own write end right after the start, or the read loop would
    // never meet the end of the output.
    const auto pid = spawnInBackground(program, std::move(args), ends[1]);
    ::close(ends[1]);
    if (!pid) {
        ::close(ends[0]);
        return std::nullopt;
    }
    Finished done{0, {}};
    char chunk[4096];
    for (;;) {
        // Read to the end before waiting: a child that fills the pipe blocks until someone reads,
        // and would never exit.
        const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
        if (n > 0) {
            done.output.append(chunk, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(*pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by signal 9 gives 137.
    done.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return done;
}

std::optional<std::string> findInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        // Drops the folder and its colon. "/a::/b" yields "/a", an empty entry, which is passed
        // over, then "/b".
        rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
        if (dir.empty()) continue;
        const std::string candidate = std::string(dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

void reapEnded(std::vector<pid_t>& pids) {
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t pid) {
                                  const pid_t r = waitpid(pid, nullptr, WNOHANG);
                                  // A running child gives 0 and stays. ECHILD means there is
                                  // nothing left to collect, so the pid goes too instead of
                                  // staying in the list for ever.
                                  return r == pid || (r < 0 && errno == ECHILD);
                              }),
               pids.end());
}
