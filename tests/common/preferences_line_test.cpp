/*
 * Checks how one key of a key=value text is edited and how the shipped preferences are joined with
 * the user's. Results are compared as whole texts, so line order and line ends count too.
 */
#include "common/preferences_line.h"

#include "testsupport/temp_dir.h"

#include <gtest/gtest.h>

namespace {

struct EditCase {
    const char* text;
    // Empty means that the key is to be removed.
    std::optional<std::string> value;
    const char* edited;
};

// A command setting one key keeps every other line as the user left it.
TEST(PreferenceEdit, SetsReplacesOrRemovesOneKeyKeepingTheOtherLines) {
    // A repeated key is set at its first place and dropped further down; "renduX" shows that a
    // longer key with the same beginning is no match.
    const EditCase cases[] = {
        {"", "9", "rendu=9\n"},
        {"DAW=0\ndestination=h\n", "9", "DAW=0\ndestination=h\nrendu=9\n"},
        {"DAW=0\nrendu=3\nportD=1", "9", "DAW=0\nrendu=9\nportD=1\n"},
        {"rendu=3\n# note\nrendu=4\n", "9", "rendu=9\n# note\n"},
        {"DAW=0\nrendu=3\nportD=1\n", std::nullopt, "DAW=0\nportD=1\n"},
        {"DAW=0\n", std::nullopt, "DAW=0\n"},
        {"renduX=1\n", "2", "renduX=1\nrendu=2\n"},
    };
    for (const EditCase& c : cases)
        EXPECT_EQ(withPreference(c.text, "rendu", c.value), c.edited) << c.text;
}

TEST(PreferenceText, TheShippedLinesComeFirstAndTheUsersOnesWin) {
    TempDir install, user;
    install.write("preferences.spc", "destination=127.0.0.1\nportD=3819");
    user.write("preferences.spc", "portD=4000\n");
    // The shipped text lacks its last newline: without one added, the join would read
    // "portD=3819portD=4000".
    EXPECT_EQ(preferencesText(install.path(), {user / "preferences.spc", ""}),
              "destination=127.0.0.1\nportD=3819\nportD=4000\n");
    // The shipped file named as the user's is taken once.
    EXPECT_EQ(preferencesText(install.path(), {install / "preferences.spc", ""}),
              "destination=127.0.0.1\nportD=3819");
    EXPECT_EQ(preferencesText(install.path(), {user / "missing.spc", ""}), std::nullopt);
}

} // namespace
