/*
 * Swaps the stream's buffer for a string buffer on construction and puts the old one back on
 * destruction, so nested captures of one stream must end in reverse order.
 */
#pragma once
// Captures what the code under test writes to std::cout or std::cerr.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

class Capture {
  public:
    explicit Capture(std::ostream& stream = std::cout) : stream_(stream) {
        old_ = stream_.rdbuf(buffer_.rdbuf());
    }
    ~Capture() { stream_.rdbuf(old_); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::string text() const { return buffer_.str(); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(buffer_.str());
        // A final newline adds no empty last line.
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    }

  private:
    std::ostream& stream_;
    std::ostringstream buffer_;
    std::streambuf* old_;
};
