/*
 * Turns seeded dice into touches, key strokes and jumps of the clock and the network, one batch
 * for each frame. act() first carries on the touches that are under way and then may start new
 * ones, so what a finger still has to do is kept in fingers_ from call to call. Odds are worked
 * out from the length of a frame, which keeps the pace much the same on slow and fast devices.
 */
#include "monkey.h"

#include "garage/tuning/tuning.h"
#include "garage/weapons/weapon_zones.h"
#include "garage/zones.h"
#include "knocks.h"

#include <fmt/core.h>

using namespace engine;

void Monkey::act() {
    // Touches under way go before new ones. A finger put down for 1 frame in this call therefore
    // stays down for that whole frame, and goes up in the next call.
    for (int id = 0; id < std::ssize(fingers_); ++id)
        carryOn(id);
    const int someFinger = dice_.roll(0, std::ssize(fingers_) - 1);
    // At 30 frames a second this has odds of 0.033 / 0.12, or about 0.28. At 5 frames a second 0.2
    // / 0.12 is above 1, so the short touch is chosen in every frame and the longer one below
    // never is.
    if (every(0.12))
        land(someFinger, dice_.roll(1, 4));
    else if (every(0.6))
        land(someFinger, dice_.roll(1, driver_.framesIn(2)));
    // A slap presses several buttons in the same frame.
    if (every(1.5))
        for (int id = 0; id < std::ssize(fingers_); ++id)
            land(id, 2);

    if (every(0.3))
        strikeKey();
    if (every(10))
        jumpClock();
    if (every(10))
        driver_.setNetwork(dice_.chance(0.75));
    if (every(20))
        driver_.controls().liftAll();
}

Vec2 Monkey::aim() {
    using namespace garage_zones;
    constexpr std::array exits{upLeft, upRight, downLeft, downRight, tuning::upgradeZone, weapon_zones::range};
    const Rect zone = dice_.chance(0.15)                           ? wholeScreen
                      : scene::number() == 0 && dice_.chance(0.15) ? dice_.pick(exits)
                                                                   : dice_.pick(buttonsInView());
    return {zone.x + zone.w * dice_.share(), zone.y + zone.h * dice_.share()};
}

void Monkey::land(int id, int frames) {
    Finger& finger = fingers_.at(id);
    if (finger.framesLeft > 0)
        return;
    finger = {.position = aim(), .framesLeft = frames};
    if (dice_.chance(0.15))
        finger.stride = heading(360 * dice_.share()) * (0.04f * dice_.share());
    driver_.controls().fingerDown(Controls::mouse + id, finger.position);
}

void Monkey::carryOn(int id) {
    Finger& finger = fingers_.at(id);
    if (finger.framesLeft == 0)
        return;
    // A finger with 3 frames left moves in two calls, and in the third goes up or, one time in
    // twenty, is cancelled.
    if (--finger.framesLeft > 0)
        driver_.controls().fingerMove(Controls::mouse + id, finger.position += finger.stride);
    else if (dice_.chance(0.05))
        driver_.controls().fingerCancel(Controls::mouse + id);
    else
        driver_.controls().fingerUp(Controls::mouse + id);
}

void Monkey::strikeKey() {
    using enum Key;
    constexpr std::array keys{A,      D,      E,    P,     Q,     R,    S,    W,  Digit1,
                              Digit2, Digit3, Back, Space, Right, Left, Down, Up, KeypadEnter};
    driver_.controls().setKey(dice_.pick(keys), dice_.chance(0.5));
}

void Monkey::jumpClock() {
    constexpr std::array eves{"2026-12-31T23:59:58", "2028-02-29T23:59:58", "1970-01-01T00:00", "9999-12-30T23:59:58"};
    // Days end at 28, so any month and year make a real date. The clock lands 5 seconds before the
    // hour turns, so that the turn falls within play.
    const std::array parts{dice_.roll(2025, 2028), dice_.roll(1, 12), dice_.roll(1, 28), dice_.roll(0, 23)};
    driver_.setClock(dice_.chance(0.2)
                         ? dice_.pick(eves)
                         : fmt::format("{}-{:02}-{:02}T{:02}:59:55", parts[0], parts[1], parts[2], parts[3]));
}
