/*
 * Checks how the arguments of orvilo-session become either a SessionCommand or an exit status. One
 * parameterised test takes a table of argument lists, captures standard error around the call,
 * then compares the status and usage line or the fields of the command. A plain test covers
 * --version and --help, which answer on standard output with status 0.
 */
#include "session/command_line.h"

#include "common/startup.h"

#include <gtest/gtest.h>

namespace {

// The alternative held in want picks the branch of the test: a SessionCommand for accepted
// arguments, an int for an exit status. Both alternatives must stand in the same order as in
// readSessionCommand's result, because the test compares index() values.
struct Given {
    std::vector<const char*> args; // after the command's name
    std::variant<SessionCommand, int> want;
};

class SessionCommandLine : public ::testing::TestWithParam<Given> {};

TEST_P(SessionCommandLine, ReadsScenesLayoutFolderAndUpdate) {
    std::vector<const char*> argv{"orvilo-session"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    testing::internal::CaptureStderr();
    const auto read = readSessionCommand(static_cast<int>(argv.size()), argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    // Must stop the test here: the std::get calls below throw when the variant holds the other
    // alternative.
    ASSERT_EQ(read.index(), GetParam().want.index()) << err;
    if (const auto* status = std::get_if<int>(&GetParam().want)) {
        EXPECT_EQ(std::get<int>(read), *status);
        EXPECT_NE(err.find("usage: orvilo-session [--update] [--latch] SCENE LAYOUT [SESSION_DIR]"),
                  std::string::npos);
        return;
    }
    const auto& got = std::get<SessionCommand>(read);
    const auto& want = std::get<SessionCommand>(GetParam().want);
    EXPECT_EQ(got.scene, want.scene);
    EXPECT_EQ(got.layout, want.layout);
    EXPECT_EQ(got.dir, want.dir);
    EXPECT_EQ(got.update, want.update);
    EXPECT_EQ(got.latch, want.latch);
}

// Options count the same before, after or on both sides of the names. One name, four names and a
// misspelt option each give status 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionCommandLine,
    ::testing::Values(Given{{"concert", "salle"}, SessionCommand{"concert", "salle", "", false}},
                      Given{{"--update", "concert", "salle", "/s/x"},
                            SessionCommand{"concert", "salle", "/s/x", true}},
                      Given{{"concert", "salle", "--update"},
                            SessionCommand{"concert", "salle", "", true}},
                      Given{{"--latch", "concert", "salle", "--update"},
                            SessionCommand{"concert", "salle", "", true, true}},
                      Given{{"concert"}, 2}, Given{{"a", "b", "c", "d"}, 2},
                      Given{{"--updat", "a", "b"}, 2}));

TEST(SessionCommandLine, HelpAndVersionGoToStandardOutputAsForThePrograms) {
    const char* version[] = {"orvilo-session", "--version"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(std::get<int>(readSessionCommand(2, version)), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("orvilo-session ") + orviloVersion() + "\n");
    // Help wins even with one name given, which without it would be refused with status 2.
    const char* help[] = {"orvilo-session", "a", "--help"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(std::get<int>(readSessionCommand(3, help)), 0);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(
        text.rfind("usage: orvilo-session [--update] [--latch] SCENE LAYOUT [SESSION_DIR]\n", 0),
        0u)
        << text;
    // The usage line holds each option once, so the first and last places found differ only if the
    // text below names it again. An option missing altogether gives npos twice and fails too.
    EXPECT_NE(text.find("--update"), text.rfind("--update")) << "explained";
    EXPECT_NE(text.find("--latch"), text.rfind("--latch")) << "explained";
}

} // namespace
