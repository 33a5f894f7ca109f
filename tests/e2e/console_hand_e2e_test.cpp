// The console as a new user meets it, with real input: the marker seen is the
// one moved, typing goes where the user clicked, windows open on the screen,
// and the console says what it did.

#include "tests/e2e/console_session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Point = std::pair<int, int>;

// The default object's top marker once the views follow the mapped window.
constexpr int topX = 200, topY = 230;
const Point trackField{520, 15}, floppyIcon{88, 14}, openIcon{58, 14}, view3DIcon{712, 16},
    preferencesIcon{22, 16}, numbersIcon{596, 14}, mv1Icon{234, 16}, mv3Icon{291, 16},
    expansionIcon{319, 16};
// In the input window.
const Point inputField{100, 18}, upArrow{132, 15}, swatch{100, 60};
// Where the input window draws the number (right-aligned to x 118).
constexpr int numberX = 78, numberY = 8, numberW = 44, numberH = 18;

const Rgb tooltipBox{255, 250, 215};
const Rgb moveMark{31, 45, 58};

bool dark(Rgb c) {
    return c.r < 80 && c.g < 80 && c.b < 80;
}
bool nearWhite(Rgb c) {
    return c.r > 230 && c.g > 230 && c.b > 230;
}
int countOf(const std::vector<Rgb>& pixels, const std::function<bool(Rgb)>& is) {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), is));
}

// A file's text once it equals `want` (the program traces a save before it
// writes), or as it is after a few seconds.
std::string fileText(const std::string& path, const std::string& want) {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), {});
        if (text == want) break;
        std::this_thread::sleep_for(50ms);
    }
    return text;
}

class ConsoleHand : public ConsoleSession {
  protected:
    std::optional<Window> begin(const Installation& inst) {
        console = start(inst);
        return readyWindow(*console);
    }
    std::optional<Window> window(const std::string& title, Window previous = 0) {
        // A window opened again is a new one: wait until the old one is gone.
        for (int i = 0; i < 400; ++i) {
            for (Window w : screen.windows(title))
                if (const pid_t owner = screen.windowPid(w);
                    w != previous && (owner == 0 || owner == console->pid())) {
                    screen.settle(w);
                    return w;
                }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }
    bool gone(const std::string& title) {
        for (int i = 0; i < 200; ++i) {
            if (screen.windows(title).empty()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    void click(Window w, Point at, int button = 1) { screen.click(w, at.first, at.second, button); }
    // A new object on `track`, made with the track field and Enter, then dragged
    // from the centre of the top view to (x, y); what the drag sent.
    std::vector<Sent> createAndDrag(Window main, int track, int x, int y) {
        click(main, trackField);
        screen.type(main, std::to_string(track) + "\r");
        heard(3);
        screen.press(main, topX, topY);
        for (int i = 1; i <= 5; ++i) {
            screen.pointer(main, topX + (x - topX) * i / 5, topY + (y - topY) * i / 5);
            std::this_thread::sleep_for(30ms);
        }
        screen.release();
        return sentObjects(heard(3));
    }
    // A rectangle once the program has drawn it: `ready` holds and two reads
    // 200 ms apart agree.
    std::vector<Rgb> settled(Window w, int x, int y, int width, int height,
                             const std::function<bool(const std::vector<Rgb>&)>& ready) {
        std::vector<Rgb> last;
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(200ms);
            auto now = screen.pixels(w, x, y, width, height);
            if (!now.empty() && now == last && ready(now)) return now;
            last = std::move(now);
        }
        return last;
    }
    // The input window's number, once drawn.
    std::vector<Rgb> shownNumber(Window input) {
        return settled(input, numberX, numberY, numberW, numberH,
                       [](const std::vector<Rgb>& p) { return countOf(p, dark) > 5; });
    }
    // The window, with its frame under a window manager, lies wholly on the
    // screen (once the console has placed it).
    void expectOnScreen(Window w, const std::string& what) {
        const auto [sw, sh] = screen.screenSize();
        const auto inside = [&, sw = sw, sh = sh] {
            const auto [x, y, width, height] = screen.outerRect(w);
            return x >= 0 && y >= 0 && x + width <= sw && y + height <= sh;
        };
        for (int i = 0; i < 100 && !inside(); ++i)
            std::this_thread::sleep_for(50ms);
        const auto [x, y, width, height] = screen.outerRect(w);
        EXPECT_TRUE(inside()) << what << " at " << x << "," << y << " size " << width << " x "
                              << height;
    }
    std::unique_ptr<Program> console;
};

// The four objects: each new one appears at the centre over the
// earlier ones; dragged from there, it is the one that moves and its track the
// one the DAW hears.
TEST_F(ConsoleHand, EachNewObjectIsTheOneItsDragMoves) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    for (int track = 1; track <= 4; ++track) {
        SCOPED_TRACE(track);
        const auto sent = createAndDrag(*main, track, topX + 40 * track, topY + 60);
        ASSERT_FALSE(sent.empty()) << console->err();
        for (const Sent& s : sent)
            EXPECT_EQ(s.track, track);
        EXPECT_FLOAT_EQ(sent.back().z, 0.2f * static_cast<float>(track));
    }
}

// Right-clicked, the input window shows the object clicked, not the number
// last shown elsewhere.
TEST_F(ConsoleHand, TheInputWindowShowsTheObjectItWasOpenedOn) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    ASSERT_FALSE(createAndDrag(*main, 1, 300, topY).empty());
    ASSERT_FALSE(createAndDrag(*main, 2, 100, topY).empty()); // "2" is the last shown

    click(*main, {300, topY}, 3);
    heard(3); // the press also placed it
    auto input = window("Input");
    ASSERT_TRUE(input) << console->err();
    screen.pointer(*main, 700, 700); // no tooltip over the number
    const auto onTrack1 = shownNumber(*input);

    // What "1" looks like there: the centre object (track 0) stepped up once.
    click(*main, {topX, topY}, 3);
    heard(3);
    input = window("Input", *input);
    ASSERT_TRUE(input);
    click(*input, upArrow);
    const auto sent = sentObjects(heard(6));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].track, 1);
    screen.pointer(*main, 700, 700);
    EXPECT_EQ(onTrack1, shownNumber(*input)) << "the window showed another number than 1";

    click(*main, {100, topY}, 3);
    input = window("Input", *input);
    ASSERT_TRUE(input);
    screen.pointer(*main, 700, 700);
    EXPECT_NE(onTrack1, shownNumber(*input)) << "track 2 shows as 1";
}

// A track typed in the input window: the DAW hears the object on its new
// track, and the old track's plug-in back at the centre, unless another
// object still stands on that track: it then gets that object's place.
TEST_F(ConsoleHand, ATrackChangeMovesThePluginsAsTheViewsShow) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    ASSERT_FALSE(createAndDrag(*main, 3, 300, topY).empty()); // z 0.5

    click(*main, {300, topY}, 3);
    heard(3);
    auto input = window("Input");
    ASSERT_TRUE(input) << console->err();
    click(*input, inputField);
    screen.type(*input, "5\r");
    auto sent = sentObjects(heard(6));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].track, 3);
    EXPECT_FLOAT_EQ(sent[0].z, 0) << "track 3 is free: back to the centre";
    EXPECT_EQ(sent[1].track, 5);
    EXPECT_FLOAT_EQ(sent[1].z, 0.5f);

    // The centre object goes to track 5 too, then on to 6: track 5 keeps the
    // other object's place.
    click(*main, {topX, topY}, 3);
    heard(3);
    input = window("Input", *input);
    ASSERT_TRUE(input);
    click(*input, inputField);
    screen.type(*input, "5\r");
    heard(6);
    click(*input, inputField);
    screen.type(*input, "6\r");
    sent = sentObjects(heard(6));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].track, 5);
    EXPECT_FLOAT_EQ(sent[0].z, 0.5f) << "track 5 still shows the first object";
    EXPECT_EQ(sent[1].track, 6);
}

// The leak: a "7" and Return typed in the input window never reach
// the save window's name; what is typed there, control keys aside, is the name.
TEST_F(ConsoleHand, TypingGoesOnlyToTheFieldClicked) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    click(*main, {topX, topY}, 3);
    heard(3);
    const auto input = window("Input");
    ASSERT_TRUE(input) << console->err();
    click(*input, inputField);
    screen.type(*input, "7\r");
    const auto sent = sentObjects(heard(6));
    ASSERT_FALSE(sent.empty()) << "the track change is sent";
    EXPECT_EQ(sent.back().track, 7);

    click(*main, floppyIcon);
    const auto save = window("Save File");
    ASSERT_TRUE(save) << console->err();
    screen.typeFast(*save, "con\tcert\0011\r");
    ASSERT_TRUE(gone("Save File"));
    ASSERT_TRUE(console->waitLine(" save space concert1")) << console->err();
    const fs::path data = inst.home() + "/orvilo";
    EXPECT_EQ(fileText(data / "concert1.obj", "7,0,0,0,0,\n"), "7,0,0,0,0,\n");
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(data))
        if (e.is_regular_file()) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, (std::vector<std::string>{"concert1.obj"}));
}

// Opened from a main window at the screen's corner, every window still lies
// wholly on the screen; the input window beside the marker clicked, the 3D
// window beside the main one when there is room.
TEST_F(ConsoleHand, EveryWindowOpensOnTheScreen) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    const auto [sw, sh] = screen.screenSize();
    screen.move(*main, sw - 830, sh - 920);
    const auto [mx, my] = screen.position(*main);

    click(*main, {topX, topY}, 3);
    const auto input = window("Input");
    ASSERT_TRUE(input) << console->err();
    expectOnScreen(*input, "input");
    const auto [ix, iy] = screen.position(*input);
    EXPECT_GE(ix, mx + topX);
    EXPECT_LE(ix, mx + topX + 60) << "beside the marker clicked";
    EXPECT_GE(iy, my + topY);
    EXPECT_LE(iy, my + topY + 80);

    click(*input, swatch);
    const auto palette = window("Groupe");
    ASSERT_TRUE(palette);
    expectOnScreen(*palette, "group palette");
    screen.close(*palette);

    click(*main, view3DIcon);
    const auto view3D = window("Vue 3D");
    ASSERT_TRUE(view3D);
    expectOnScreen(*view3D, "3D window at the corner");
    screen.close(*view3D);
    ASSERT_TRUE(gone("Vue 3D"));

    click(*main, preferencesIcon);
    const auto preferences = window("Vue 3D");
    ASSERT_TRUE(preferences);
    expectOnScreen(*preferences, "preferences");
    screen.close(*preferences);

    click(*main, floppyIcon);
    const auto save = window("Save File");
    ASSERT_TRUE(save);
    expectOnScreen(*save, "save");
    screen.close(*save);

    screen.move(*main, 0, 0);
    click(*main, view3DIcon);
    const auto beside = window("Vue 3D");
    ASSERT_TRUE(beside);
    expectOnScreen(*beside, "3D window");
    EXPECT_GE(screen.position(*beside).first, screen.position(*main).first + 810)
        << "beside the main window, not over it";
}

// Key N (or the icon beside the track field) writes each object's track
// beside its four markers; off at start-up.
TEST_F(ConsoleHand, TrackNumbersShowBesideTheMarkersInTheFourViews) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    ASSERT_EQ(screen.waitPixel(*main, topX, topY, group0Colour), group0Colour);
    // Right of the marker in each view: top, right, back, perspective.
    const Point beside[] = {{213, 216}, {623, 216}, {213, 622}, {614, 624}};
    const auto regions = [&] {
        std::vector<std::vector<Rgb>> r;
        for (const auto& [x, y] : beside)
            r.push_back(screen.pixels(*main, x, y, 22, 20));
        return r;
    };
    // Pixels of each region that differ from `from`, and of them the light ones.
    const auto changes = [&](const std::vector<std::vector<Rgb>>& from) {
        std::vector<int> n;
        const auto now = regions();
        for (size_t k = 0; k < now.size(); ++k) {
            int light = 0;
            for (size_t i = 0; i < now[k].size(); ++i)
                light += !(now[k][i] == from[k][i]) && now[k][i].r > 200 && now[k][i].g > 200;
            n.push_back(light);
        }
        return n;
    };
    std::this_thread::sleep_for(300ms);
    const auto before = regions();
    screen.key(*main, "n");
    std::vector<int> shown;
    const auto allAbove = [](const std::vector<int>& n, int least) {
        return std::all_of(n.begin(), n.end(), [&](int v) { return v >= least; });
    };
    for (int i = 0; i < 100 && (shown.empty() || !allAbove(shown, 4)); ++i) {
        std::this_thread::sleep_for(100ms);
        shown = changes(before);
    }
    ASSERT_EQ(shown.size(), std::size(beside));
    for (size_t k = 0; k < shown.size(); ++k)
        EXPECT_GE(shown[k], 4) << "light pixels of a number beside the marker of view " << k;
    EXPECT_TRUE(heard().empty()) << "N moves nothing";

    click(*main, numbersIcon); // off again
    for (int i = 0; i < 100 && regions() != before; ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(regions() == before);
}

// The icon of the active move mode is underlined.
TEST_F(ConsoleHand, TheActiveMoveModeIconIsMarked) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    EXPECT_EQ(screen.waitPixel(*main, mv1Icon.first, 27, moveMark), moveMark);
    EXPECT_EQ(screen.pixel(*main, mv3Icon.first, 27), barColour);
    click(*main, mv3Icon);
    EXPECT_EQ(screen.waitPixel(*main, mv3Icon.first, 27, moveMark), moveMark);
    EXPECT_EQ(screen.waitPixel(*main, mv1Icon.first, 27, barColour), barColour);
}

// Over the foot of the views, a line says what was saved and where; it is
// not there at start-up and fades after a few seconds.
TEST_F(ConsoleHand, TheStatusLineSaysWhatWasSavedThenFades) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    const auto statusPixels = [&] {
        return countOf(screen.pixels(*main, 10, 846 - 30, 300, 26), nearWhite);
    };
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(statusPixels(), 0) << "nothing said at start-up";
    click(*main, floppyIcon);
    const auto save = window("Save File");
    ASSERT_TRUE(save) << console->err();
    screen.type(*save, "said\r");
    ASSERT_TRUE(console->waitLine(" save space said"));
    int said = 0;
    for (int i = 0; i < 40 && said < 30; ++i) {
        std::this_thread::sleep_for(100ms);
        said = statusPixels();
    }
    EXPECT_GE(said, 30);
    int left = said;
    for (int i = 0; i < 100 && left > 0; ++i) {
        std::this_thread::sleep_for(100ms);
        left = statusPixels();
    }
    EXPECT_EQ(left, 0) << "faded";
}

// Closing with unsaved changes asks first: cancel keeps the console, saving
// asks for a name and then closes.
TEST_F(ConsoleHand, ClosingWithUnsavedChangesAsksFirst) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    screen.close(*main);
    ASSERT_EQ(console->waitExit(), 0) << "nothing changed: no question";

    console = start(inst);
    const auto again = readyWindow(*console);
    ASSERT_TRUE(again) << console->err();
    screen.key(*again, "KP_2");
    heard(3);
    screen.close(*again);
    auto question = window(questionTitle);
    ASSERT_TRUE(question) << console->err();
    click(*question, cancelAnswer);
    ASSERT_TRUE(gone(questionTitle));
    EXPECT_FALSE(console->waitExit(500ms)) << "cancel keeps the console";

    screen.close(*again);
    question = window(questionTitle, *question);
    ASSERT_TRUE(question);
    click(*question, saveAnswer);
    const auto save = window("Save File"); // the scene has no name yet
    ASSERT_TRUE(save) << console->err();
    screen.type(*save, "kept\r");
    EXPECT_EQ(console->waitExit(), 0) << console->err();
    EXPECT_EQ(fileText(inst.home() + "/orvilo/kept.obj", "0,0,0.1,0,0,\n"), "0,0,0.1,0,0,\n");
}

// Opening another scene with unsaved changes asks first; saving over the
// file of another scene asks first too.
TEST_F(ConsoleHand, OpeningAnotherSceneAndOverwritingAskFirst) {
    Installation inst;
    const std::string data = inst.home() + "/orvilo/";
    std::ofstream(data + "other.obj") << "9,1,0.5,0,0,\n";
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    screen.key(*main, "KP_2");
    heard(3);

    click(*main, openIcon);
    auto question = window(questionTitle);
    ASSERT_TRUE(question) << console->err();
    EXPECT_TRUE(screen.windows(" Load File").empty()) << "asked before the load window";
    click(*question, discardAnswer);
    const auto load = window(" Load File");
    ASSERT_TRUE(load) << console->err();
    screen.close(*load);
    ASSERT_TRUE(gone(" Load File"));

    click(*main, floppyIcon);
    auto save = window("Save File");
    ASSERT_TRUE(save);
    screen.type(*save, "other\r");
    question = window(questionTitle, *question);
    ASSERT_TRUE(question) << "other.obj holds another scene";
    click(*question, cancelAnswer);
    ASSERT_TRUE(gone(questionTitle));
    std::ifstream kept(data + "other.obj");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "9,1,0.5,0,0,\n");

    click(*main, floppyIcon);
    save = window("Save File", *save);
    ASSERT_TRUE(save);
    screen.type(*save, "other\r");
    question = window(questionTitle, *question);
    ASSERT_TRUE(question);
    click(*question, saveAnswer); // "Écraser"
    ASSERT_TRUE(console->waitLine(" save space other"));
    EXPECT_EQ(fileText(data + "other.obj", "0,0,0.1,0,0,\n"), "0,0,0.1,0,0,\n");
    EXPECT_EQ(closeDiscarding(*console, *main), 0) << "saved: no question";
}

// Resting the pointer on an icon or a zone shows its name in a small box.
TEST_F(ConsoleHand, RestingOnAnIconOrAZoneShowsItsTooltip) {
    Installation inst;
    const auto main = begin(inst);
    ASSERT_TRUE(main) << console->err();
    // The box opens below and right of the pointer (inside the window).
    const auto box = [](Point at) { return Point{at.first + 14, at.second + 21}; };
    const auto tipAt = [&](Window w, Point at) {
        screen.pointer(w, at.first - 3, at.second);
        screen.pointer(w, at.first, at.second);
        const Point b = box(at);
        return screen.waitPixel(w, b.first, b.second, tooltipBox, 5s);
    };
    EXPECT_EQ(tipAt(*main, expansionIcon), tooltipBox);
    EXPECT_EQ(tipAt(*main, {100, 120}), tooltipBox) << "the top view";

    click(*main, {topX, topY}, 3);
    const auto input = window("Input");
    ASSERT_TRUE(input);
    EXPECT_EQ(tipAt(*input, {90, 15}), tooltipBox) << "the track field";
    screen.pointer(*input, 17, 40);
    screen.pointer(*input, 20, 40);
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(screen.pixel(*input, 34, 61) == tooltipBox) << "no zone there";

    click(*main, view3DIcon);
    const auto view3D = window("Vue 3D");
    ASSERT_TRUE(view3D);
    screen.move(*view3D, 1100, 0);
    EXPECT_EQ(tipAt(*view3D, {53, 640}), tooltipBox) << "an arrow";
}

} // namespace
