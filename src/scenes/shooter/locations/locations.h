#pragma once

#include "scenes/shooter/places/place.h"

/// The large places where the hero hunts and scavenges for as long as he likes.
namespace scenes::locations {

constexpr engine::Vec2 groundSize{26.6f, 20.6f};
/// Their outer walls stand on this line.
constexpr engine::Bounds field{{-12, -9}, {12, 9}};

Place junkYard();
Place outskirts();

/// A source that never runs dry, and keeps `crowd` of its enemies about.
Place::Source endless(Foe kind, engine::Vec2 position, float interval, int crowd);

// Each of these turns out to be one item of a list, a different one on every visit.
engine::Template commonFind();
engine::Template rareFind();
engine::Template boost();

} // namespace scenes::locations
