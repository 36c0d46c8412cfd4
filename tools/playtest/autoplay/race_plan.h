#pragma once

#include "playtest/autoplay/race_sight.h"

#include <random>
#include <span>

namespace playtest {

/// A driver's feel for the car: where it is on the screen, and how it answers the controls.
struct Handling {
    engine::Vec2 position;
    engine::Vec2 halfSize;
    /// Sideways speed comes in two parts: one at the touch of a pad, and one that builds up and dies away.
    float instantSpeed = 0;
    float builtUp = 0;
    float mostBuiltUp = 0;
    /// The speed that one unit of force gives.
    float speedPerForce = 0;
    float throttleSpeed = 0;
    float sidewaysSpeed = 0;

    /// Takes in the player's car as it is now. What has built up cannot be seen, so it is remembered from `drive`.
    void feelPlayersCar();

    /// The pad to hold in order to come to rest in a lane: 1 for left, -1 for right, or 0.
    int steeringFor(float lane) const;
    /// Imagines a moment of driving.
    void drive(int steering, int pedal, float seconds);
};

struct Manoeuvre {
    /// One lane for so many seconds, and then another.
    float lane = 0;
    float laneSeconds = 0;
    float nextLane = 0;
    /// 1 for the throttle, -1 for the brake, or 0.
    int pedal = 0;
    float pedalSeconds = 0;

    float laneIn(float seconds) const { return seconds < laneSeconds ? lane : nextLane; }
    int pedalIn(float seconds) const { return seconds < pedalSeconds ? pedal : 0; }
    void age(float seconds) {
        laneSeconds -= seconds;
        pedalSeconds -= seconds;
    }
};

/// Plays a range of manoeuvres out for a second or two, and picks the one that turns out best.
/// Some are made up on the spot, by dice of the driver's own, as the game's must not be disturbed.
Manoeuvre chooseManoeuvre(const Handling& car, std::span<const Sighting> road, Manoeuvre current,
                          std::minstd_rand& dice);

} // namespace playtest
