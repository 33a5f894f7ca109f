#include "tests/daw/daw_gui.h"

#include "tests/e2e/window_shot.h"
#include "testsupport/file_lock.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int webSocketsPort = 3818;
constexpr int oscPort = 3819;
constexpr const char* loadingTitle = "Ardour";

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

pid_t parentOf(pid_t pid) {
    // "PID (NAME) STATE PPID ...": the name may hold blanks, not ')'.
    const std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent;
}

// flock(1) around the test run holds the lock in one of our ancestors:
// taking it again here would wait for ever.
bool ancestorHolds(ino_t inode) {
    std::set<pid_t> ancestors;
    for (pid_t p = getppid(); p > 1; p = parentOf(p))
        ancestors.insert(p);
    std::istringstream locks(readAll("/proc/locks"));
    for (std::string line; std::getline(locks, line);) {
        // "1: FLOCK  ADVISORY  WRITE 1234 00:1f:5678 0 EOF"
        std::istringstream f(line);
        std::string id, kind, mode, access, where;
        pid_t pid = 0;
        if (!(f >> id >> kind >> mode >> access >> pid >> where) || kind != "FLOCK") continue;
        const std::string inodeText = where.substr(where.rfind(':') + 1);
        if (inodeText == std::to_string(inode) && ancestors.count(pid)) return true;
    }
    return false;
}

// Whether a UDP port of this machine is bound (the OSC surface).
bool udpBound(int port) {
    char hex[8];
    std::snprintf(hex, sizeof hex, ":%04X", port);
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
        std::istringstream lines(readAll(table));
        std::string line;
        std::getline(lines, line); // the heading
        while (std::getline(lines, line)) {
            std::istringstream f(line);
            std::string slot, local;
            if (f >> slot >> local && local.size() > 5 && local.substr(local.size() - 5) == hex)
                return true;
        }
    }
    return false;
}

} // namespace

DawLock::DawLock() {
    fd_ = ::open(dawLockPath, O_CREAT | O_RDWR, 0666);
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0 || ancestorHolds(st.st_ino)) return;
    ::flock(fd_, LOCK_EX);
}

DawLock::~DawLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool portListens(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    ::close(fd);
    return ok;
}

bool DawGui::installed() {
    return access(binary, X_OK) == 0;
}

void DawGui::prepare(const std::string& home) {
    const std::string dir = home + "/.config/ardour7";
    fs::create_directories(dir);
    std::ofstream(dir + "/.a7") << ""; // the first-run welcome has been seen
    std::ofstream(dir + "/config") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<Ardour>\n  <Config>\n"
                                      "    <Option name=\"hide-dummy-backend\" value=\"0\"/>\n"
                                      "  </Config>\n</Ardour>\n";
    // Where GTK keeps its recent files: missing, it warns at every save.
    fs::create_directories(home + "/.local/share");
}

DawGui::DawGui(Desktop& screen, const std::string& home, const std::string& sessionFile)
    : screen_(screen), home_(home), file_(sessionFile),
      editorTitle_(fs::path(sessionFile).stem().string() + " - Ardour") {}

DawGui::~DawGui() = default;

bool DawGui::open(std::chrono::milliseconds timeout) {
    // -n: no splash over the dialogs; -a: no announcements fetched from the net.
    daw_ = std::make_unique<Program>(
        binary, std::vector<std::string>{"-n", "-a", file_}, "",
        std::vector<std::string>{"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/.config"});
    std::set<Window> answered;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (const auto status = daw_->waitExit(0ms)) {
            why_ = "the DAW exited (" + std::to_string(*status) + "): " + daw_->err();
            return false;
        }
        bool editorShown = false;
        std::set<Window> shown;
        for (const auto& [w, title] : screen_.titledWindows(daw_->pid())) {
            shown.insert(w);
            if (title == editorTitle_ || title == "*" + editorTitle_) {
                editorShown = true;
            } else if (title == loadingTitle) {
                // The editor, titled so until its session is loaded.
            } else if (title.empty()) {
                // Mapped before it is named (seen once in a run): looked at again
                // at the next pass, once it has its title.
            } else if (!answered.count(w)) {
                if (!answer(w, title)) return false;
                answered.insert(w);
            }
        }
        // A window hidden may show again: it is answered again.
        for (auto it = answered.begin(); it != answered.end();)
            it = shown.count(*it) ? std::next(it) : answered.erase(it);
        if (editorShown && portListens(webSocketsPort) && udpBound(oscPort)) return true;
        std::this_thread::sleep_for(100ms);
    }
    why_ = "the session did not open in time; its windows:";
    int n = 0;
    for (const auto& [w, title] : screen_.titledWindows(daw_->pid())) {
        const std::string name = "late-" + std::to_string(++n);
        shot(w, name);
        why_ += " \"" + title + "\" (daw-gui-" + name + ".png)";
    }
    return false;
}

bool DawGui::answer(Window w, const std::string& title) {
    screen_.settle(w);
    if (title == "Audio/MIDI Setup") {
        // Audio System's list: ALSA, JACK, None (Dummy), PulseAudio, the
        // first one chosen in a new configuration.
        constexpr int systemX = 287, systemY = 50;
        screen_.click(w, systemX, systemY);
        std::this_thread::sleep_for(500ms);
        screen_.key(w, "Down");
        screen_.key(w, "Down");
        screen_.key(w, "Return");
        std::this_thread::sleep_for(1s); // its rows change for the Dummy's
        screen_.settle(w);
        const auto [width, height] = screen_.size(w);
        constexpr int startFromRight = 59, startFromBottom = 30;
        screen_.click(w, width - startFromRight, height - startFromBottom);
        met_.push_back(title + ": None (Dummy) picked as Audio System, Start clicked");
        return true;
    }
    if (title == "Unsaved Session") {
        // Its buttons: Don't quit, Just quit, Save and quit (focused); the
        // focus moves along them by keys, wherever the text puts them.
        screen_.focus(w);
        if (onQuit_ == Changes::drop) screen_.key(w, "Left");
        screen_.key(w, "Return");
        met_.push_back(title + (onQuit_ == Changes::drop ? ": Just quit (Left, Return)"
                                                         : ": Save and quit (Return)"));
        return true;
    }
    shot(w, "unknown");
    why_ = "a window this test does not know: \"" + title + "\" (daw-gui-unknown.png)";
    return false;
}

void DawGui::shot(Window w, const std::string& name) {
    saveWindowShot(screen_, w, std::string(ORVILO_BUILD_DIR) + "/daw-gui-" + name + ".png");
}

std::optional<Window> DawGui::editor() {
    // Its title starts with a star while the session holds unsaved changes.
    for (const std::string& title : {editorTitle_, "*" + editorTitle_})
        if (const auto w = screen_.findWindow(title, daw_->pid(), 0ms)) return w;
    return std::nullopt;
}

bool DawGui::quit(Changes changes, std::chrono::milliseconds timeout) {
    if (!daw_) return true;
    onQuit_ = changes;
    if (const auto editor = this->editor()) screen_.keyWith(*editor, "Control_L", "q");
    std::set<Window> answered;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (daw_->waitExit(100ms)) return true;
        for (const auto& [w, title] : screen_.titledWindows(daw_->pid()))
            if (title != editorTitle_ && title != "*" + editorTitle_ && !answered.count(w)) {
                if (!answer(w, title)) return false;
                answered.insert(w);
            }
    }
    why_ = "the DAW did not quit";
    return false;
}
