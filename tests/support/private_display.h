#pragma once
// An X server of the test's own (Xvfb) that DISPLAY names while it runs.

#include <string>
#include <sys/types.h>

class PrivateDisplay {
  public:
    // The screen's size in pixels.
    PrivateDisplay(int width, int height);
    ~PrivateDisplay(); // stops the server, DISPLAY back to what it was
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool ok() const { return !name_.empty(); }

  private:
    pid_t pid_ = -1;
    std::string name_, previous_;
    bool hadPrevious_ = false;
};
