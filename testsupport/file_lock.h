#pragma once
// An exclusive lock on a file, held for the object's life: one plug-in build
// per cache entry, one DAW on the machine, whichever process asks.

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

class FileLock {
  public:
    explicit FileLock(const std::string& path) : fd_(::open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_;
};

// The DAW's surfaces listen on fixed ports: one DAW at a time, tests and
// benchmarks alike.
constexpr const char* dawLockPath = "/tmp/orvilo-daw.lock";
