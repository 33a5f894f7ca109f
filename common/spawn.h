#pragma once
// Starting another program in the background, without a shell: each
// argument reaches it as it is, blanks and quotes included.

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Starts program (a path) with args, in a process group of its own, with
// only the standard descriptors; when output is a descriptor, the program's
// standard output and error go to it. The pid, or nothing when it could not
// start (missing, not executable).
std::optional<pid_t> spawnInBackground(const std::string& program, std::vector<std::string> args,
                                       int output = -1);

// Collects the programs of the list that have ended, without waiting, and
// takes them off it, so that none is left a zombie.
void reapEnded(std::vector<pid_t>& pids);

struct Finished {
    int status;         // the exit status; 128 + the signal when killed
    std::string output; // standard output and error, interleaved
};
// Runs program to its end, for command-line tools: nothing when it could not start.
std::optional<Finished> runToEnd(const std::string& program, std::vector<std::string> args);

// The first executable named `name` in the PATH's folders, or nothing.
std::optional<std::string> findInPath(const std::string& name);
