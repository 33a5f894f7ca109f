// Each real program under random input from a printed seed. The count and
// the seed come from ORVILO_MONKEY_EVENTS (2000 by default, 400 under a
// window manager) and ORVILO_MONKEY_SEED (the time by default);
// scripts/monkey.sh sets them.
// ORVILO_MONKEY_LOG names a directory for the programs' traces.

#include "tests/monkey/monkey.h"
#include "tests/support/osc_receiver.h"

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int defaultEvents = 2000;
// Under a window manager each input waits for its raise and focus, some
// twenty times slower: fewer, in the test command's time.
constexpr int managedEvents = 400;

// The question both programs ask before unsaved changes are lost, and its
// "Ne pas enregistrer" button.
constexpr const char* questionTitle = "Question";
constexpr std::pair<int, int> discardAnswer{226, 85};

int monkeyEvents() {
    const char* v = std::getenv("ORVILO_MONKEY_EVENTS");
    return v ? std::atoi(v) : underWindowManager() ? managedEvents : defaultEvents;
}

std::uint32_t monkeySeed() {
    const char* v = std::getenv("ORVILO_MONKEY_SEED");
    return v ? static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10))
             : static_cast<std::uint32_t>(std::time(nullptr));
}

// Every file under `dir` but `except`, with its size and time of change.
using Snapshot = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;
Snapshot snapshot(const fs::path& dir, const std::string& except) {
    Snapshot s;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), dir);
        if (rel == except) continue;
        const auto st = fs::symlink_status(it->path());
        const std::uintmax_t size = fs::is_regular_file(st) ? fs::file_size(it->path()) : 0;
        s[rel.string()] = {size, fs::last_write_time(it->path(), ec)};
    }
    return s;
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Names the monkey types to climb out of the data directory.
std::vector<std::string> escapes(const fs::path& dir) {
    std::vector<std::string> found;
    for (const std::string& name : entries(dir))
        if (name.rfind("monkey-escape", 0) == 0) found.push_back((dir / name).string());
    return found;
}

// With ORVILO_MONKEY_LOG set, the run's inputs, the program's traces and,
// when it still runs, its stack, for replaying a finding.
void saveLogs(const std::string& name, Program& program, const Monkey& monkey) {
    const char* dir = std::getenv("ORVILO_MONKEY_LOG");
    if (!dir) return;
    const std::string base = std::string(dir) + "/" + name;
    std::ofstream out(base + ".out");
    for (const std::string& line : program.out())
        out << line << "\n";
    std::ofstream(base + ".err") << program.err();
    std::ofstream(base + ".inputs") << monkey.journal();
    if (!program.waitExit(0ms)) {
        // Its stack, and its sockets' queues: a reply it waits for that the
        // display never sent shows as empty queues.
        const std::string pid = std::to_string(program.pid());
        const std::string gdb = "gdb -p " + pid + " -batch -ex 'thread apply all bt' > " + base +
                                ".stack 2>&1; ss -xp | grep -e 'pid=" + pid + ",' >> " + base +
                                ".stack 2>&1";
        if (std::system(gdb.c_str()) != 0) std::cerr << "no stack: " << gdb << std::endl;
    }
}

struct Setup {
    std::string program;
    MonkeyPlan plan;
    int width, height;
    std::string ready;         // a stdout line once laid out; empty: none awaited
    std::pair<int, int> probe; // a left press here must be heard
};

// Around the probe lies nothing that starts or writes anything.
constexpr int probeRoom = 100;

void runMonkey(const Setup& setup, const std::string& preferences = "") {
    Desktop screen;
    ASSERT_TRUE(screen.ok()) << "no display";
    Installation inst;
    if (!preferences.empty()) inst.writePreferences(preferences);
    const fs::path root = inst.root(), cwd = root / "cwd";
    fs::create_directories(cwd);
    const Snapshot installBefore = snapshot(inst.install(), "preferences.spc");
    // Left there by an earlier run, if any: only new ones count.
    const std::vector<std::string> escapesBefore = escapes(root.parent_path());
    // Libraries write caches under HOME too: it is the private one.
    const std::string home = inst.home();
    const std::vector<std::string> env{"HOME=" + home, "XDG_CACHE_HOME=" + home + "/.cache",
                                       "XDG_CONFIG_HOME=" + home + "/.config",
                                       "XDG_DATA_HOME=" + home + "/.local/share"};

    const int events = monkeyEvents();
    const std::uint32_t seed = monkeySeed();
    std::cout << "monkey: " << setup.program << ", " << events << " events, seed " << seed
              << std::endl;
    ::testing::Test::RecordProperty("seed", std::to_string(seed));

    Program program(inst.install() + "/" + setup.program, {inst.install(), home}, cwd.string(),
                    env);
    const auto main = screen.findWindow(setup.plan.main.title, program.pid());
    ASSERT_TRUE(main) << program.err();
    screen.move(*main, 0, 0);
    if (!setup.ready.empty()) {
        ASSERT_TRUE(program.waitLine(setup.ready)) << program.err();
    }

    Monkey monkey(screen, program, *main, setup.plan, seed);
    const auto start = std::chrono::steady_clock::now();
    const int sent = monkey.run(events);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "monkey: " << sent << " events in " << seconds << " s, slowest answer "
              << monkey.slowest() << " s; windows reached:";
    for (const auto& [title, count] : monkey.reached())
        std::cout << " \"" << title << "\" " << count;
    std::cout << std::endl;
    const std::string context =
        "seed " + std::to_string(seed) + ", last inputs:\n" + monkey.recent() + "stderr:\n";
    if (sent != events) saveLogs(setup.program, program, monkey);
    const auto ended = program.waitExit(0ms);
    ASSERT_EQ(sent, events) << (ended ? "ended with status " + std::to_string(*ended) + ", "
                                      : std::string("still running, "))
                            << context << program.err();

    monkey.settle(setup.width, setup.height);
    std::this_thread::sleep_for(500ms);
    ASSERT_FALSE(program.waitExit(0ms)) << context << program.err();

    // Still answers: a left press is traced. A window manager may keep
    // another of its windows over the probe: then a point near it that shows.
    screen.raise(*main);
    auto [px, py] = setup.probe;
    std::mt19937 near(seed);
    std::uniform_int_distribution<int> offset(-probeRoom, probeRoom);
    for (int tries = 0; tries < 400 && !screen.visibleAt(*main, px, py); ++tries) {
        px = setup.probe.first + offset(near);
        py = setup.probe.second + offset(near);
    }
    const std::size_t seen = program.out().size();
    screen.click(*main, px, py);
    const std::string expected = "mouse x: " + std::to_string(px);
    bool heard = false;
    for (auto end = std::chrono::steady_clock::now() + 60s;
         !heard && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
        const auto& out = program.out();
        heard = std::find(out.begin() + static_cast<long>(seen), out.end(), expected) != out.end();
    }
    EXPECT_TRUE(heard) << context << program.err();

    // Still draws: its main window is not black.
    bool drawn = false;
    for (auto end = std::chrono::steady_clock::now() + 20s;
         !drawn && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms))
        for (const Rgb& c : screen.pixels(*main, 0, 0, setup.width, setup.height))
            if (c.r > 0 || c.g > 0 || c.b > 0) {
                drawn = true;
                break;
            }
    EXPECT_TRUE(drawn) << context;

    // The two icons that start programs were never pressed.
    const std::vector<pid_t> started = descendants(program.pid());
    EXPECT_TRUE(started.empty()) << started.size() << " processes started\n" << context;
    for (pid_t p : started)
        kill(p, SIGKILL);

    // A clean end: exit 0, nothing from the sanitizers (leaks show at exit).
    // Asked about unsaved changes, the answer is not to save them.
    screen.close(*main);
    for (auto end = std::chrono::steady_clock::now() + 120s;
         !program.waitExit(50ms) && std::chrono::steady_clock::now() < end;) {
        const auto asked = screen.windows(questionTitle);
        if (asked.empty()) continue;
        screen.raise(asked.front());
        screen.click(asked.front(), discardAnswer.first, discardAnswer.second);
        break;
    }
    EXPECT_EQ(program.waitExit(120s), 0) << context << program.err();
    saveLogs(setup.program, program, monkey);
    const std::string& err = program.err();
    for (const char* report : {"ERROR: AddressSanitizer", "runtime error:", "LeakSanitizer"})
        EXPECT_EQ(err.find(report), std::string::npos) << context << err;

    // Nothing written outside the private home (the preferences file of the
    // install directory excepted: the preferences window's OK writes it).
    EXPECT_EQ(snapshot(inst.install(), "preferences.spc"), installBefore);
    EXPECT_EQ(entries(root), (std::vector<std::string>{"cwd", "home", "inst"}));
    EXPECT_TRUE(entries(cwd).empty());
    EXPECT_TRUE(escapes(root).empty()) << escapes(root).front();
    EXPECT_EQ(escapes(root.parent_path()), escapesBefore);
}

// The tool bar's icons but the two that start programs.
const std::vector<Area> consoleBar = {
    {11, 7, 33, 25},   {45, 3, 71, 25},   {75, 3, 101, 25},  {151, 7, 169, 25}, {177, 7, 191, 25},
    {199, 7, 217, 25}, {225, 7, 243, 25}, {253, 7, 271, 25}, {281, 7, 301, 25}, {309, 7, 329, 25},
    {337, 7, 355, 25}, {365, 7, 385, 25}, {393, 7, 413, 25}, {421, 7, 439, 25}, {509, 7, 553, 25},
    {563, 7, 575, 25}, {701, 7, 723, 25}, {585, 3, 607, 25},
};

// The question window's three answers.
const std::vector<Area> answerAreas = {{14, 72, 150, 98}, {158, 72, 294, 98}, {302, 72, 426, 98}};

MonkeyPlan consolePlan() {
    MonkeyPlan plan;
    plan.main.title = "Vue de dessus";
    plan.main.hot = consoleBar;
    // The first object's markers at start-up, several times over: a right
    // press there opens the input window. Then the perspective quadrant.
    for (int i = 0; i < 4; ++i)
        for (const Area& a :
             {Area{185, 215, 215, 245}, Area{590, 215, 620, 245}, Area{185, 615, 215, 645}})
            plan.main.hot.push_back(a);
    plan.main.hot.push_back({410, 438, 800, 840});
    // The editor's icon, and the launcher of another console.
    plan.forbidden = {{635, 3, 661, 27}, {107, 7, 135, 25}};
    const std::vector<Area> arrows3D = {{18, 620, 90, 700}, {18, 710, 90, 790}};
    plan.others = {{"Input", {}},  {" Load File", {}},   {"Save File", {}},
                   {"Groupe", {}}, {"Vue 3D", arrows3D}, {questionTitle, answerAreas}};
    return plan;
}

MonkeyPlan editorPlan() {
    MonkeyPlan plan;
    plan.main.title = "Espace";
    // Height cursor and plane boxes, plan, buttons, table.
    plan.main.hot = {
        {531, 20, 614, 460}, {647, 32, 1040, 440}, {540, 470, 740, 740}, {755, 531, 1015, 841}};
    plan.others = {{"Vue 3D", {{18, 620, 90, 700}, {18, 710, 90, 790}}},
                   {questionTitle, answerAreas}};
    return plan;
}

TEST(Monkey, ConsoleSurvivesRandomInput) {
    OscReceiver daw; // the console's messages go to a port nobody else owns
    ASSERT_TRUE(daw.ok());
    const std::string preferences =
        "DAW=0\ndestination=127.0.0.1\nportD=" + std::to_string(daw.port()) + "\ntrack=0\n";
    runMonkey(
        {"orvilo", consolePlan(), 810, 846, " e.size.width: 810 e.size.height: 846", {300, 300}},
        preferences);
}

TEST(Monkey, EditorSurvivesRandomInput) {
    runMonkey({"quenlay", editorPlan(), 1050, 846, "", {300, 700}});
}

} // namespace
