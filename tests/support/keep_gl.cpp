// SFML closes its X connection with its last GL resource, and the GL driver
// is unloaded with it; loaded again by the next test, it leaves a stale entry
// in the thread's dynamic TLS that LeakSanitizer's scan at exit trips on
// ("Tracer caught signal 11"). One context kept for the whole process keeps
// the driver loaded.

#include <SFML/Window/Context.hpp>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class KeepGl : public ::testing::Environment {
  public:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return;
        // Never destroyed: its end would unload the driver before the scan.
        static sf::Context* const kept = new sf::Context;
        kept->setActive(false);
    }
};

// gtest owns the environments it is given.
::testing::Environment* const keepGl = ::testing::AddGlobalTestEnvironment(new KeepGl);

} // namespace
