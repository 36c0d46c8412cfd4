#pragma once

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

namespace engine {

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// A live collider, as the simulation holds it. A solid one is a Box2D fixture; a trigger is known to `Triggers` alone.
struct Collider::Placed {
    /// Never used twice, so a pair of them names a contact.
    std::uint64_t id = 0;
    int layer = 0;
    Ref<Body> body;
    /// From the collider's object to its carrier: the body, or without one the object itself, less its scale.
    Affine toCarrier;

    b2CircleShape circle;
    b2PolygonShape polygon;
    const b2Shape* shape = nullptr;

    b2Fixture* fixture = nullptr;
    /// The static body that holds the fixture of a collider without a `Body`.
    b2Body* anchor = nullptr;

    /// In the triggers' tree, or in the tree of its layer's solids.
    int proxy = b2_nullNode;
    /// The carrier's place in the world.
    b2Transform pose;
    /// A trigger's narrowest width.
    float girth = 0;

    const b2Transform& currentPose() const { return fixture ? fixture->GetBody()->GetTransform() : pose; }
    bool onLayers(LayerMask mask) const { return mask >> layer & 1u; }
};

inline Collider& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

} // namespace engine
