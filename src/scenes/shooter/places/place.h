#pragma once

#include "scenes/shooter/enemies/enemy_templates.h"
#include "scenes/shooter/places/ground.h"
#include "scenes/shooter/places/patches.h"
#include "scenes/shooter/places/props.h"
#include "scenes/shooter/places/walls.h"

namespace scenes {

/// The map of a place on foot, as tables. Lengths are world units, and angles degrees.
struct Place {
    /// A stretch of ground with another surface.
    struct Patch {
        Surface surface;
        engine::Vec2 centre;
        engine::Vec2 size;
        float angle = 0;
    };
    struct Wall {
        WallKind kind;
        std::vector<engine::Vec2> corners;
    };
    /// One prop, or several of a kind.
    struct Props {
        struct Spot {
            float x, y;
            float angle = 0;
            float scale = 1;
        };
        Prop prop;
        std::vector<Spot> spots;
    };
    /// Props thrown about an area at random, the same way every time. None of them is solid.
    struct Scatter {
        Prop prop;
        int count;
        engine::Bounds area;
    };
    /// Enemies that stand waiting, pick-ups, crates, loot, turrets.
    struct Things {
        engine::Template recipe;
        std::vector<engine::Vec2> spots;
    };
    /// A burrow that `count` enemies climb out of, `interval` seconds apart.
    struct Source {
        Foe kind;
        engine::Vec2 position;
        int count;
        float interval;
        float delay = 0;
        /// It waits while this many of its own are alive; 0 never waits.
        int maxAlive = 0;
        /// What comes instead, twice in a hundred.
        Foe rare = Foe::Armoured;
    };
    /// Sources that wake when the hero steps into `trigger`; at once if that is left out.
    struct Wave {
        engine::Bounds trigger;
        std::vector<Source> sources;
    };

    /// What stands around the outside of `field`, beyond the hero's reach.
    struct Surroundings {
        engine::Bounds field;
        std::vector<Prop> mix;
    };

    /// Where the scene's roads run, so that nothing grows there.
    std::vector<engine::Bounds> roads;
    Surroundings surroundings;
    std::vector<Patch> patches;
    std::vector<Wall> walls;
    std::vector<Props> props;
    std::vector<Scatter> scatter;
    std::vector<Things> things;
    std::vector<Wave> waves;
};

/// Builds the place under one new object at the origin.
engine::Object& buildPlace(std::string_view name, const Place& place);

} // namespace scenes
