#pragma once
// A test with the Debian package installed for it and purged after it. It
// changes the system: runs only as root, and only when ORVILO_PACKAGE names
// the package (scripts/test.sh builds it).

#include "common/spawn.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

constexpr const char* packageName = "orvilo";

inline Finished runTool(const std::string& program, const std::vector<std::string>& args) {
    const auto done = runToEnd(program, args);
    return done ? *done : Finished{127, program + " did not start"};
}

class InstalledPackage : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* deb = std::getenv("ORVILO_PACKAGE");
        if (!deb || !*deb) GTEST_SKIP() << "ORVILO_PACKAGE names no package";
        if (::getuid() != 0) GTEST_SKIP() << "installing a package needs root";
        debFile = deb;
        runTool("/usr/bin/dpkg", {"--purge", packageName}); // an earlier run's, if any
    }
    void TearDown() override {
        if (!debFile.empty()) runTool("/usr/bin/dpkg", {"--purge", packageName});
    }
    Finished install() const { return runTool("/usr/bin/dpkg", {"-i", debFile}); }
    std::string debFile;
};
