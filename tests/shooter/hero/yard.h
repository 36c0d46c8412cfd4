#pragma once

#include "shooter/enemies/enemy.h"
#include "shooter/weapons/player_shooting.h"
#include "support/session.h"

struct Loadout {
    int pistol = 0;
    int gun = 1;
    int heavy = weapons::none;
};

/// The real hero, HUD and level screens on a bare ground, with the stage just started and the hero at the origin.
class Yard : public Session {
public:
    explicit Yard(Loadout loadout = {}, const engine::SavedValues& save = {}, playtest::Options options = {});

    engine::Object& hero() const { return engine::requireNamed("Hero"); }
    /// An enemy that stands still. A "Strelok" is taken for a rifleman.
    Enemy& dummy(engine::Vec2 position, float hitPoints = 1e4f, const std::string& name = "Dummy");
    engine::Object& wall(engine::Vec2 centre, engine::Vec2 size);
    /// Keeps the mouse, which is a finger too, down on a point of the screen for so many seconds, and lifts it.
    void hold(engine::Vec2 point, double seconds);
};
