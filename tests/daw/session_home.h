#pragma once
// A user's home for orvilo-session: the build's install with the DAW tools,
// a layout saved by the editor with its plug-in installed, scenes, and the
// DAW's own configuration.

#include "editor/layout_file.h"
#include "tests/daw/layouts.h"
#include "tests/daw/plugin_tools.h"
#include "testsupport/harness.h"

#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// A UDP port nothing listens on now, for the DAW's OSC surface.
inline int freePort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

class SessionHome {
  public:
    explicit SessionHome(const TestLayout& layout) : layout_(layout.name) {
        inst_.addDawTools();
        saveAndBuild(layout);
    }

    // The layout saved by the editor and its plug-in built and installed, as
    // the FAUST button does; false (see why()) when it could not be built.
    bool saveAndBuild(const TestLayout& layout) {
        std::ofstream(home() + "/orvilo/DSP/" + layout.name + ".spc") << layoutText(layout.table);
        plugin_ = sharedPlugin(layout.name, layout.table, why_);
        if (!plugin_) return false;
        const std::string bundle =
            home() + "/.lv2/" + std::filesystem::path(plugin_->bundle).filename().string();
        std::filesystem::remove_all(bundle);
        std::filesystem::create_directories(home() + "/.lv2");
        std::filesystem::copy(plugin_->bundle, bundle, std::filesystem::copy_options::recursive);
        return true;
    }

    Installation& installation() { return inst_; }
    const std::string& home() const { return inst_.home(); }
    const std::optional<BuiltPlugin>& plugin() const { return plugin_; }
    const std::string& why() const { return why_; } // when there is no plug-in
    std::string sessions() const { return home() + "/orvilo/sessions"; }

    void scene(const std::string& name, const std::string& text) const {
        std::ofstream(home() + "/orvilo/" + name + ".obj") << text;
    }
    // The DAW's configuration, as its GUI leaves it once it has run.
    void dawConfigFromGui() const {
        std::filesystem::create_directories(home() + "/.config/ardour7");
        std::filesystem::copy_file(ORVILO_SOURCE_DIR
                                   "/../shared/fixtures/ardour7-config-after-gui.xml",
                                   home() + "/.config/ardour7/config");
        std::filesystem::permissions(home() + "/.config/ardour7/config",
                                     std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    // orvilo-session with these arguments, PATH led by `pathFirst` when given.
    std::vector<std::string> env(const std::string& pathFirst = "") const {
        std::vector<std::string> out{"HOME=" + home()};
        if (!pathFirst.empty()) out.push_back("PATH=" + pathFirst + ":" + std::getenv("PATH"));
        return out;
    }
    std::string command() const { return inst_.install() + "/orvilo-session"; }
    const std::string& layout() const { return layout_; }

  private:
    Installation inst_;
    std::string layout_;
    std::optional<BuiltPlugin> plugin_;
    std::string why_;
};
