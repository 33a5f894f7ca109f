#include "editor/plugin_build.h"

#include "common/spawn.h"
#include "common/status_line.h"
#include "common/traces.h"
#include "editor/faust_gen.h"
#include "editor/globals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Running {
    pid_t pid;
    int output; // read end of the build's stdout and stderr
    std::string label;
    std::string printed;
};

std::optional<Running> running;
std::vector<pid_t> stopping; // stopped builds not yet collected
PluginBuild state = PluginBuild::None;
std::string text;
std::string lead; // what the status line said when the build started

// What the build says also goes to the window's status line, under what led to it.
void say(PluginBuild now, std::string what) {
    state = now;
    text = std::move(what);
    showStatus(lead.empty() ? text : lead + "\n" + text,
               now == PluginBuild::Failed ? StatusKind::Refused : StatusKind::Done);
}

// Everything the build has written so far; false once it closed its end.
bool readAvailable(Running& build) {
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(build.output, chunk, sizeof chunk);
        if (n > 0) {
            build.printed.append(chunk, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// The script's last line says what happened.
std::string lastLine(const std::string& printed) {
    const std::size_t end = printed.find_last_not_of("\n\r ");
    if (end == std::string::npos) return {};
    const std::size_t newline = printed.rfind('\n', end);
    const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
    return printed.substr(start, end + 1 - start);
}

} // namespace

void stopPluginBuild() {
    if (!running) return;
    ::kill(-running->pid, SIGTERM); // the script and the compilers it started
    ::close(running->output);
    stopping.push_back(running->pid);
    running.reset();
    state = PluginBuild::None;
    text.clear();
}

namespace {

void finish(bool ok) {
    const std::string last = lastLine(running->printed);
    say(ok ? PluginBuild::Installed : PluginBuild::Failed,
        running->label + (last.empty() ? (ok ? "Installé" : "Échec") : last));
    if (ok) {
        tracePluginBuild(text);
    } else {
        std::cerr << running->printed;
        if (!running->printed.empty() && running->printed.back() != '\n') std::cerr << '\n';
        std::cerr << text << std::endl;
    }
    ::close(running->output);
    running.reset();
}

} // namespace

void startPluginBuild(const std::string& name) {
    stopPluginBuild();
    reapEnded(stopping);
    lead = currentStatus().text;
    const std::string label = "Greffon " + pluginDisplayName(name) + " : ";
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        say(PluginBuild::Failed, label + "Échec : pas de tube");
        std::cerr << text << std::endl;
        return;
    }
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const auto pid = spawnInBackground(defInstall + "/" + buildScript, {name, home}, ends[1]);
    ::close(ends[1]);
    if (!pid) {
        ::close(ends[0]);
        say(PluginBuild::Failed,
            label + "Échec : " + buildScript + " introuvable dans " + defInstall);
        std::cerr << text << std::endl;
        return;
    }
    running = Running{*pid, ends[0], label, {}};
    say(PluginBuild::Building, label + "construction…");
    tracePluginBuild(text);
}

bool pollPluginBuild() {
    reapEnded(stopping);
    if (!running) return false;
    const bool open = readAvailable(*running);
    int status = 0;
    const pid_t r = waitpid(running->pid, &status, WNOHANG);
    if (r == 0) return false;
    // Ended: what it wrote last is in the pipe, unless something it left
    // behind still holds the pipe open.
    if (open) readAvailable(*running);
    // Collected elsewhere, its outcome is unknown: not installed as far as we know.
    finish(r == running->pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return true;
}

PluginBuild pluginBuildState() {
    return state;
}

const std::string& pluginBuildText() {
    return text;
}
