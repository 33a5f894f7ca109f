// The programs' command line as a user meets it in a terminal.

#include "testsupport/harness.h"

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

// No server answers there: test servers take the lowest free numbers.
constexpr const char* absentDisplay = ":64999";

struct NoDisplay {
    const char* program;
    bool withDirectories; // INSTALL HOME, else none (an installed program)
    const char* display;  // DISPLAY, nullptr: unset
};

class WithoutDisplay : public ::testing::TestWithParam<NoDisplay> {};

// Started from a terminal without a graphical session: it says so, in
// French, and what to do, instead of aborting.
TEST_P(WithoutDisplay, SaysSoAndExitsOne) {
    const NoDisplay& d = GetParam();
    Installation inst;
    std::vector<std::string> args;
    if (d.withDirectories) args = {inst.install(), inst.home()};
    const std::string display = d.display ? std::string("DISPLAY=") + d.display : "DISPLAY";
    Program p(inst.install() + "/" + d.program, args, "", {display, "HOME=" + inst.home()});
    ASSERT_EQ(p.waitExit(), 1) << p.err();
    EXPECT_TRUE(p.out().empty());
    const std::string& err = p.err();
    EXPECT_EQ(err.rfind(std::string(d.program) + " : ", 0), 0u) << err;
    EXPECT_NE(err.find("écran graphique"), std::string::npos) << err;
    EXPECT_NE(err.find("DISPLAY"), std::string::npos) << err;
    if (d.display) {
        EXPECT_NE(err.find(d.display), std::string::npos) << err;
    }
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
}

INSTANTIATE_TEST_SUITE_P(CommandLine, WithoutDisplay,
                         ::testing::Values(NoDisplay{"orvilo", false, nullptr},
                                           NoDisplay{"orvilo", true, nullptr},
                                           NoDisplay{"quenlay", false, nullptr},
                                           NoDisplay{"quenlay", true, nullptr},
                                           NoDisplay{"orvilo", true, absentDisplay},
                                           NoDisplay{"quenlay", false, absentDisplay}));

} // namespace
