// The programs' command line as a user meets it in a terminal.

#include "tests/e2e/harness.h"

#include <gtest/gtest.h>

namespace {

struct Asked {
    const char* program;
    const char* option;
    const char* starts; // the first line printed
};

class Options : public ::testing::TestWithParam<Asked> {};

// Without a display too: a terminal reached over the network has none.
TEST_P(Options, AnswerOnStandardOutputWithoutADisplayAndExitZero) {
    const Asked& a = GetParam();
    Program p(buildInstall() + "/" + a.program, {a.option}, "", {"DISPLAY="});
    ASSERT_EQ(p.waitExit(), 0) << p.err();
    ASSERT_FALSE(p.out().empty());
    EXPECT_EQ(p.out().front().rfind(a.starts, 0), 0u) << p.out().front();
    EXPECT_EQ(p.err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Options,
    ::testing::Values(Asked{"orvilo", "--version", "orvilo 1."},
                      Asked{"quenlay", "--version", "quenlay 1."},
                      Asked{"orvilo", "--help", "usage: orvilo [INSTALL_DIR HOME_DIR]"},
                      Asked{"quenlay", "--help", "usage: quenlay [INSTALL_DIR HOME_DIR]"}));

} // namespace
