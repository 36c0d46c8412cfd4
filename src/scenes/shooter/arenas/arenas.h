#pragma once

#include "scenes/shooter/places/place.h"

/// The maps of the scene "Shooter". Their roads, cars and exits are placed by `ShooterLevelGenerator`.
///
/// Every enemy has to die, so a wave's trigger spans the whole way from the start to the exit, and no map has a
/// corner that the hero cannot walk into.
namespace scenes::arenas {

/// Wide enough to fill the widest screen around any start.
constexpr engine::Vec2 groundSize{14.8f, 12.6f};
/// The walls of every arena stand on this line.
constexpr engine::Bounds field{{-5.2f, -5}, {5.2f, 5}};

constexpr engine::Bounds roadAt(float x) {
    return {{x - Road::width / 2, -groundSize.y / 2}, {x + Road::width / 2, groundSize.y / 2}};
}

/// A trigger over all of the field that lies north of a line.
constexpr engine::Bounds northOf(float y) {
    return {{field.min.x, y}, field.max};
}

// The arenas where cars are won, from the easiest to the hardest.
Place razudu();
Place rozedor();
Place zeziz();
Place vrell();
Place zize();
Place zuvudo();
Place storm();

// Where supply drops come down.
Place airdrop1();
Place airdrop2();
Place airdrop3();

} // namespace scenes::arenas
