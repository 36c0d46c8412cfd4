#pragma once

#include "support/session.h"

/// Which race a test drives.
struct RaceChoice {
    /// "Desert I", unless told otherwise. Of a level with two stages it is the race stage.
    int set = 1;
    int level = 2;
    /// Without traffic nothing appears on the road but what the test puts there.
    bool traffic = false;
    /// Stay on the start screen.
    bool waiting = false;
};

/// The real game, taken from the garage straight into a race, which has just been started.
/// The save's "car" drives, whichever car the level would force.
///
///     RaceSession race({{"car", 3}, {"ArmPaint", 7}}, {.set = 9, .level = 1, .traffic = true});
class RaceSession : public Session {
public:
    explicit RaceSession(const engine::SavedValues& save = {}, RaceChoice choice = {}, playtest::Options options = {});

    /// Taps the start button.
    void start();

    engine::Object& car() const { return engine::requireNamed("Car"); }
    engine::Object& camera() const { return engine::requireNamed("Main Camera"); }
    /// Spawns something at an offset from the car.
    engine::Object& put(const engine::Template& recipe, engine::Vec2 offset = {}, float angle = 0) const;
    /// Keeps a finger on a zone for so many seconds, and lifts it.
    void hold(engine::Rect zone, double seconds);
};
