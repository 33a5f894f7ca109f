// The Debian package as a user meets it: installed, started from the PATH
// and from its menu entries without arguments, validated, its documentation
// in place, and removed with nothing left behind. Changes the system: runs only as root, and only
// when ORVILO_PACKAGE names the package (scripts/test.sh builds it).

#include "common/spawn.h"
#include "tests/package/installed_package.h"
#include "testsupport/harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> installedFiles() {
    std::vector<std::string> files;
    std::istringstream lines(runTool("/usr/bin/dpkg", {"-L", packageName}).output);
    for (std::string line; std::getline(lines, line);)
        if (fs::is_regular_file(line) || fs::is_symlink(line)) files.push_back(line);
    return files;
}

// The command of a menu entry's Exec line.
std::string execLine(const std::string& desktopFile) {
    std::ifstream in(desktopFile);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Exec=", 0) == 0) return line.substr(5);
    return {};
}

constexpr const char* docDir = "/usr/share/doc/orvilo/";

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Paragraphs of a Debian control-style file: blocks between blank lines.
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out(1);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            if (!out.back().empty()) out.emplace_back();
            continue;
        }
        out.back() += line + "\n";
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// The value of a field on its first line, or nothing.
std::optional<std::string> field(const std::string& paragraph, const std::string& name) {
    const std::string start = name + ": ";
    std::istringstream lines(paragraph);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0) return line.substr(start.size());
    return std::nullopt;
}

// The copyright in Debian's machine-readable format: a header, then Files
// paragraphs each with its copyright and licence, every licence they name
// given its text in the same file.
void checkCopyright(const std::string& text) {
    const std::vector<std::string> ps = paragraphs(text);
    ASSERT_GE(ps.size(), 2u) << text;
    EXPECT_EQ(field(ps[0], "Format"),
              "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    EXPECT_EQ(field(ps[0], "Upstream-Name"), packageName);
    std::set<std::string> named, given;
    bool all = false;
    for (const std::string& p : ps) {
        const auto licence = field(p, "License");
        if (!licence) continue;
        // A licence with its text below the name gives it.
        if (p.find("License: " + *licence + "\n ") != std::string::npos) given.insert(*licence);
        if (const auto files = field(p, "Files")) {
            all = all || *files == "*";
            EXPECT_TRUE(field(p, "Copyright")) << p;
            named.insert(*licence);
        }
    }
    EXPECT_TRUE(all) << "no Files: * paragraph";
    for (const std::string& licence : named)
        EXPECT_EQ(given.count(licence), 1u) << licence << " has no text";
}

// The guide's links to its pictures, relative to where it lies.
std::vector<std::string> pictureLinks(const std::string& guide) {
    std::vector<std::string> links;
    for (std::size_t at = guide.find("]("); at != std::string::npos; at = guide.find("](", at)) {
        const std::size_t end = guide.find(')', at);
        if (end == std::string::npos) break;
        const std::string link = guide.substr(at + 2, end - at - 2);
        if (link.size() > 4 && link.compare(link.size() - 4, 4, ".png") == 0) links.push_back(link);
        at = end;
    }
    return links;
}

class Package : public InstalledPackage {
  protected:
    // Started as the menu or a terminal starts it: by name, without arguments.
    void startsAndShows(const std::string& command, const char* title) {
        SCOPED_TRACE(command);
        Program p("/usr/bin/env", {command}, home.root(), {"HOME=" + home.home()});
        const auto w = screen.findWindow(title, p.pid());
        ASSERT_TRUE(w) << p.err();
        screen.close(*w);
        EXPECT_EQ(p.waitExit(), 0) << p.err();
    }
    Desktop screen;
    Installation home; // for its private home only
};

TEST_F(Package, InstallsStartsFromThePathAndTheMenuValidatesAndLeavesNothingBehind) {
    ASSERT_TRUE(screen.ok());
    const Finished installed = install();
    ASSERT_EQ(installed.status, 0) << installed.output;
    const std::vector<std::string> files = installedFiles();
    ASSERT_FALSE(files.empty());

    for (const char* program : {"orvilo", "quenlay", "orvilo-session"})
        EXPECT_EQ(findInPath(program), "/usr/bin/" + std::string(program));
    for (const char* page : {"orvilo.1", "quenlay.1", "orvilo-session.1"})
        EXPECT_TRUE(fs::exists(std::string("/usr/share/man/man1/") + page)) << page;
    for (const char* id : {"org.orvilo.orvilo", "org.orvilo.quenlay"}) {
        const std::string entry = std::string("/usr/share/applications/") + id + ".desktop";
        const Finished desktop = runTool("/usr/bin/desktop-file-validate", {entry});
        EXPECT_EQ(desktop.status, 0) << desktop.output;
        EXPECT_EQ(desktop.output, "");
        const Finished meta = runTool("/usr/bin/appstreamcli",
                                      {"validate", "--no-net", "--pedantic",
                                       std::string("/usr/share/metainfo/") + id + ".metainfo.xml"});
        EXPECT_EQ(meta.status, 0) << meta.output;
        EXPECT_EQ(meta.output.find("P:"), std::string::npos) << meta.output;
        for (const char* size : {"scalable/apps/", "48x48/apps/", "256x256/apps/"})
            EXPECT_TRUE(fs::exists(std::string("/usr/share/icons/hicolor/") + size + id +
                                   (size[0] == 's' ? ".svg" : ".png")))
                << size << id;
    }

    // Its documentation: readable by all, the copyright well-formed, the
    // guide's pictures found from where it lies.
    for (const char* doc : {"copyright", "guide.md"}) {
        const std::string path = std::string(docDir) + doc;
        ASSERT_TRUE(fs::is_regular_file(path)) << path;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read |
                                                      fs::perms::others_read)
            << path;
    }
    checkCopyright(readAll(std::string(docDir) + "copyright"));
    const std::vector<std::string> links = pictureLinks(readAll(std::string(docDir) + "guide.md"));
    EXPECT_GE(links.size(), 5u);
    for (const std::string& link : links) {
        EXPECT_EQ(link.find("://"), std::string::npos) << link;
        EXPECT_NE(link.front(), '/') << link;
        EXPECT_TRUE(fs::is_regular_file(docDir + link)) << link;
    }

    startsAndShows("orvilo", "Vue de dessus");
    startsAndShows("quenlay", "Espace");
    startsAndShows(execLine("/usr/share/applications/org.orvilo.orvilo.desktop"), "Vue de dessus");
    startsAndShows(execLine("/usr/share/applications/org.orvilo.quenlay.desktop"), "Espace");

    const Finished removed = runTool("/usr/bin/dpkg", {"--purge", packageName});
    ASSERT_EQ(removed.status, 0) << removed.output;
    for (const std::string& file : files)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const char* dir : {"/usr/share/orvilo", "/usr/lib/orvilo", "/usr/share/doc/orvilo"})
        EXPECT_FALSE(fs::exists(dir)) << dir;
}

} // namespace
