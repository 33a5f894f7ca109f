#pragma once
// What every harness shares: a private home on a memory file system when
// there is one, the readers' traces kept off the terminal, and a check that
// stops the run with the input saved.

#include "common/messages.h"
#include "testsupport/temp_dir.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

class FuzzHome {
  public:
    // Every save syncs its file: memory makes a million of them cheap.
    FuzzHome()
        : dir_("orvilo-fuzz", std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") {
        if (dir_.path().empty()) {
            std::fprintf(stderr, "no temporary directory for the fuzzer's home\n");
            std::abort();
        }
        std::filesystem::create_directories(dir_ / "orvilo/DSP");
    }

    const std::string& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

// Standard output is dropped; standard error is kept per input, to be read.
class QuietStreams {
  public:
    QuietStreams() : out_(std::cout.rdbuf(nullptr)), err_(std::cerr.rdbuf(errors_.rdbuf())) {}
    ~QuietStreams() {
        std::cout.rdbuf(out_);
        std::cout.clear();
        std::cerr.rdbuf(err_);
    }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

    void clear() {
        std::cout.clear();
        errors_.str({});
    }
    std::string errors() const { return errors_.str(); }
    // The reader turned the file at `path` down as a whole.
    bool rejected(const std::string& path) const {
        return errors().find(noValidLine(path)) != std::string::npos;
    }

  private:
    std::ostringstream errors_;
    std::streambuf* out_;
    std::streambuf* err_;
};

inline void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

// A broken invariant: says which on the real standard error, then aborts so
// that libFuzzer keeps the input.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Saved with six significant digits, a float reads back within this of itself.
inline bool sameToSixDigits(float a, float b) {
    const double da = a, db = b;
    const double scale = std::fmax(std::fabs(da), std::fabs(db));
    return std::fabs(da - db) <= scale * 5e-6 + 1.5e-45;
}
