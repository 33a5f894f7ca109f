// A file pair (name.h, name.cpp) is one unit; a unit depends on those whose
// headers it includes. A circle means no unit of it can be read, changed or
// tested without the others: the window set opened every window while every
// window closed itself through it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

Graph includeGraph(const fs::path& root, const std::vector<std::string>& folders) {
    Graph graph;
    const std::regex include(R"re(^\s*#include\s+"([^"]+)\.h")re");
    for (const std::string& folder : folders)
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (p.extension() != ".h" && p.extension() != ".cpp") continue;
            const std::string unit = folder + "/" + p.stem().string();
            std::set<std::string>& needs = graph[unit];
            std::ifstream in(p);
            std::smatch m;
            for (std::string line; std::getline(in, line);)
                if (std::regex_search(line, m, include) && m[1] != unit) needs.insert(m[1]);
        }
    return graph;
}

// One circle of units, in order, or nothing.
std::vector<std::string> findCircle(const Graph& graph) {
    std::map<std::string, int> state; // 1 on the path, 2 done
    std::vector<std::string> path, circle;
    std::function<bool(const std::string&)> visit = [&](const std::string& u) {
        state[u] = 1;
        path.push_back(u);
        for (const std::string& v : graph.at(u)) {
            if (!graph.count(v)) continue; // a library's or another folder's header
            if (state[v] == 1) {
                circle.assign(std::find(path.begin(), path.end(), v), path.end());
                circle.push_back(v);
                return true;
            }
            if (state[v] == 0 && visit(v)) return true;
        }
        path.pop_back();
        state[u] = 2;
        return false;
    };
    for (const auto& [unit, needs] : graph)
        if (state[unit] == 0 && visit(unit)) break;
    return circle;
}

std::string joined(const std::vector<std::string>& units) {
    std::string s;
    for (const std::string& u : units)
        s += (s.empty() ? "" : " -> ") + u;
    return s;
}

} // namespace

TEST(IncludeGraph, FindsACircleThroughTheCppFiles) {
    const Graph graph{{"console/window_set", {"console/input_window"}},
                      {"console/input_window", {"console/globals", "console/window_set"}},
                      {"console/globals", {}}};
    EXPECT_EQ(joined(findCircle(graph)),
              "console/input_window -> console/window_set -> console/input_window");
}

TEST(IncludeGraph, NoUnitOfEitherProgramNeedsItself) {
    const Graph graph = includeGraph(ORVILO_SOURCE_DIR, {"common", "console", "editor", "session"});
    ASSERT_GT(graph.size(), 50u);
    EXPECT_EQ(joined(findCircle(graph)), "");
}
