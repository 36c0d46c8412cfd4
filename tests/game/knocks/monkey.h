#pragma once

#include "support/session.h"

#include <random>

/// Seeded choices of a test's own, which leave the game's random source alone.
class Dice {
public:
    explicit Dice(int seed) : source_(static_cast<std::uint64_t>(seed)) {}

    /// Both ends included.
    int roll(int from, int to) { return from + static_cast<int>(source_() % static_cast<unsigned>(to - from + 1)); }
    float share() { return static_cast<float>(roll(0, 10'000)) / 10'000; }
    bool chance(double odds) { return share() < odds; }
    auto pick(const auto& choices) { return std::data(choices)[roll(0, static_cast<int>(std::size(choices)) - 1)]; }

private:
    std::mt19937_64 source_;
};

/// Paws at the game with several fingers and the keys, and meddles with the device's clock and network.
class Monkey {
public:
    Monkey(playtest::Driver& driver, Dice& dice) : driver_(driver), dice_(dice) {}

    /// Before each frame.
    void act();

private:
    struct Finger {
        engine::Vec2 position;
        /// Screen fractions a frame.
        engine::Vec2 stride;
        int framesLeft = 0;
    };

    bool every(double seconds) { return dice_.chance(driver_.frameSeconds() / seconds); }
    engine::Vec2 aim();
    void land(int id, int frames);
    void carryOn(int id);
    void strikeKey();
    void jumpClock();

    playtest::Driver& driver_;
    Dice& dice_;
    std::array<Finger, 5> fingers_;
};
