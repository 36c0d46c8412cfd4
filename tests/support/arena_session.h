#pragma once

#include "support/session.h"

/// Which fight on foot a test enters.
struct ArenaChoice {
    /// "First car", unless told otherwise. Of a level with two stages it is the one on foot.
    int set = 1;
    int level = 1;
    /// Replaces the level's own arena.
    std::string arena{};
    /// Stay on the start screen.
    bool waiting = false;
};

/// The real game, taken from the garage straight into an arena or a location, which has just been started.
class ArenaSession : public Session {
public:
    explicit ArenaSession(ArenaChoice choice = {}, const engine::SavedValues& save = {},
                          playtest::Options options = {});

    engine::Object& hero() const { return *engine::findTagged("Player"); }
    /// Takes away every enemy and spawn point. The kill target stays as it was.
    void empty();
};

/// Holds those of W, A, S and D that come nearest to a unit vector, or none for the zero one.
void walkByKeys(engine::Controls& keys, engine::Vec2 way);
