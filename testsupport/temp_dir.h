#pragma once
// A fresh directory, under /tmp unless told, removed with everything in it at
// the end.

#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>

class TempDir {
  public:
    // Named BASE/PREFIX-XXXXXX; the path is empty when it could not be made.
    explicit TempDir(const std::string& prefix = "orvilo-test", const std::string& base = "/tmp") {
        std::string name = base + "/" + prefix + "-XXXXXX";
        if (mkdtemp(name.data())) path_ = name;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(*this / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(*this / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string path_;
};
