#pragma once
// Turns a generated plug-in into a program and runs it: the FAUST compiler with
// matrix_runner.cpp as architecture, then the system C++ compiler. Shared by
// the editor's tests and benchmarks; every file lives in a scratch directory.

#include "testsupport/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace faustrun {

inline const std::string architecture = ORVILO_SOURCE_DIR "/bench/faust_arch/matrix_runner.cpp";
inline const std::string floorSource = ORVILO_SOURCE_DIR "/bench/faust_arch/floor_runner.cpp";
inline const std::string faustCompiler = "faust";
inline const std::string cxxCompiler = "c++";
// What buildPlugin.sh passes to faust2lv2, and the optimisation faust2lv2
// compiles with: the runner times the plug-in the DAW loads.
inline const std::vector<std::string> pluginFaustOptions = {"-mcd", "0"};
inline const std::string pluginOptimisation = "-O3";

// The runner's scratch directory, removed at the end.
class ScratchDir : public TempDir {
  public:
    ScratchDir() : TempDir("orvilo-faust") {}
    bool ok() const { return !path().empty(); }
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out.flush());
}

// Runs args[0] (searched in PATH) and waits; its standard output and error go
// to log. The exit status, or -1 when it could not start or did not exit.
inline int runProgram(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// What a failed step printed, for the failure message.
struct Step {
    bool ok;
    std::string output;
};

inline Step run(const std::vector<std::string>& args, const std::string& log) {
    const int status = runProgram(args, log);
    return {status == 0, "exit " + std::to_string(status) + ": " + readFile(log)};
}

// The plug-in source compiled to C++ without architecture: does the compiler accept it?
inline Step compileDsp(const ScratchDir& dir, const std::string& dspFile) {
    return run({faustCompiler, "-o", dir / "plain.cpp", dspFile}, dir / "faust.log");
}

// dspFile built into the program dir/name, the runner around the plug-in,
// with FAUST's options as the plug-in is built or others.
inline Step buildRunner(const ScratchDir& dir, const std::string& dspFile, const std::string& name,
                        const std::vector<std::string>& faustOptions = pluginFaustOptions) {
    const std::string cpp = dir / (name + ".cpp");
    std::vector<std::string> faust{faustCompiler, "-a", architecture};
    faust.insert(faust.end(), faustOptions.begin(), faustOptions.end());
    faust.insert(faust.end(), {"-o", cpp, dspFile});
    Step step = run(faust, dir / "faust.log");
    if (!step.ok) return step;
    return run({cxxCompiler, "-std=c++17", pluginOptimisation, "-o", dir / name, cpp},
               dir / "cxx.log");
}

// The floor program, dir/name, built as the plug-in is.
inline Step buildFloor(const ScratchDir& dir, const std::string& name) {
    return run({cxxCompiler, "-std=c++17", pluginOptimisation, "-o", dir / name, floorSource},
               dir / "cxx.log");
}

// Its speed for n sources and m outputs, smoothing sample after sample or in
// its closed form over a block; nothing when it fails.
inline std::optional<double> runFloor(const ScratchDir& dir, const std::string& name,
                                      double seconds, int n, int m, bool closed = false) {
    const std::string log = dir / (name + ".out");
    std::vector<std::string> args{dir / name, std::to_string(seconds), std::to_string(n),
                                  std::to_string(m)};
    if (closed) args.push_back("closed");
    if (runProgram(args, log) != 0) return std::nullopt;
    std::istringstream out(readFile(log));
    for (std::string word; out >> word;) {
        double speed = 0;
        if (word == "speed" && out >> speed) return speed;
    }
    return std::nullopt;
}

struct Report {
    std::vector<double> levels; // dB, one per output
    double speed = 0;           // audio seconds per second of compute()
    // With settings changed at half time ("then"), one per output: the
    // largest step between two samples from then on, the last sample before
    // and the last one.
    std::vector<double> steps, before, after;
};

// Runs a built runner for seconds of audio with controls set ("X1=0.5", ...),
// and after a "then" those set at half time.
inline std::optional<Report> runRunner(const ScratchDir& dir, const std::string& name,
                                       double seconds, const std::vector<std::string>& settings) {
    std::vector<std::string> args{dir / name, std::to_string(seconds)};
    args.insert(args.end(), settings.begin(), settings.end());
    const std::string log = dir / (name + ".out");
    if (runProgram(args, log) != 0) return std::nullopt;
    std::istringstream out(readFile(log));
    Report report;
    std::size_t outputs = 0;
    for (std::string word; out >> word;) {
        if (word == "outputs") {
            out >> outputs;
        } else if (word == "level") {
            std::size_t k = 0;
            double db = 0;
            out >> k >> db;
            if (k != report.levels.size()) return std::nullopt;
            report.levels.push_back(db);
        } else if (word == "speed") {
            out >> report.speed;
        } else if (word == "step" || word == "before" || word == "after") {
            std::vector<double>& list = word == "step"     ? report.steps
                                        : word == "before" ? report.before
                                                           : report.after;
            std::size_t k = 0;
            double value = 0;
            out >> k >> value;
            if (k != list.size()) return std::nullopt;
            list.push_back(value);
        }
    }
    if (!out.eof() || report.levels.size() != outputs) return std::nullopt;
    return report;
}

} // namespace faustrun
