/*
 * Paces a polling loop by sleeping off what remains of each pass's time slot, and tells when a
 * periodic redraw is due.
 */
#include "common/frame_pacer.h"

#include <SFML/System/Sleep.hpp>

bool FramePacer::refreshDue() {
    if (refresh_.getElapsedTime() < sf::milliseconds(refreshMilliseconds)) return false;
    refresh_.restart();
    return true;
}

void FramePacer::endPass(bool drew) {
    const sf::Time slot = drew     ? sf::seconds(1 / framesPerSecond)
                          : often_ ? sf::milliseconds(oftenMilliseconds)
                                   : sf::milliseconds(pollMilliseconds);
    // A 6 ms pass that drew sleeps about 10.7 of its 16.7 ms; an overrun gives a negative rest and
    // no sleep.
    const sf::Time left = slot - pass_.getElapsedTime();
    if (left > sf::Time::Zero) sf::sleep(left);
    pass_.restart();
}
