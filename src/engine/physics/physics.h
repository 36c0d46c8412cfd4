#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class Object;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
constexpr LayerMask allLayers = ~LayerMask{0};

struct RayHit {
    /// The collider's own object.
    Object* object;
    Collider* collider;
    Vec2 point;
    float distance;
};

namespace physics {

// A ray meets solids and triggers on the layers of its mask, and hits a collider that it starts in at distance 0.
// `direction` need not be of unit length.

std::optional<RayHit> castRay(Vec2 origin, Vec2 direction, float length, LayerMask mask = allLayers);
/// Nearest first.
std::vector<RayHit> castRayAll(Vec2 origin, Vec2 direction, float length, LayerMask mask = allLayers);
/// The colliders that a circle overlaps.
std::vector<Collider*> overlapCircle(Vec2 centre, float radius, LayerMask mask = allLayers);

/// For the scene being built: colliders on these two layers neither collide nor trigger each other.
void separateLayers(int first, int second);

} // namespace physics
} // namespace engine
