#pragma once
// Keeps an idle loop off the CPU: frames at most 60 a second, a short sleep
// between polls when nothing was drawn, and a slow refresh that shows what
// changed with no event (X tells when a window was uncovered).

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

class FramePacer {
  public:
    static constexpr float framesPerSecond = 60;
    static constexpr int pollMilliseconds = 20;
    // A main window's frame costs a software renderer about 6 ms: twice a
    // second was most of an idle console's time.
    static constexpr int refreshMilliseconds = 1000;

    // True once per refresh period: every open window should be drawn.
    bool refreshDue();
    // Sleeps until the next frame slot after a frame, a poll interval otherwise.
    void endPass(bool drew);
    // Shorter polls while something outside may move what the windows show
    // at any moment: a change then waits less than a frame to be drawn.
    void pollOften(bool often) { often_ = often; }

  private:
    static constexpr int oftenMilliseconds = 4;
    sf::Clock pass_, refresh_;
    bool often_ = false;
};
