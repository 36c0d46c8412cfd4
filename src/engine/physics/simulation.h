#pragma once

#include "engine/core/service.h"
#include "engine/physics/contacts.h"
#include "engine/physics/layer_trees.h"
#include "engine/physics/triggers.h"

#include <array>

namespace engine {

/// The physics world, and the traffic between it and the objects.
class Simulation : public Service<Simulation>, private b2ContactFilter {
public:
    Simulation();

    void queue(PhysicsPart& part) { queue_.emplace_back(part); }
    /// Takes in what has changed on the objects' side.
    void catchUp();
    /// Moves the bodies and their objects, and reports the contacts.
    void step();

    void separate(int first, int second);
    LayerMask layersMeeting(int layer) const { return ~apart_[static_cast<std::size_t>(layer)]; }
    void forgetSeparations() { apart_ = {}; }

    /// Calls `visit` for every collider on those layers that may reach into the box: the solids in the order of
    /// Box2D's tree, which `overlapCircle` answers in, then the triggers.
    template <class Visit>
    void near(const b2AABB& box, LayerMask mask, Visit visit) const;

    std::uint64_t newColliderId() { return ++colliderIds_; }

    Contacts contacts;
    Triggers triggers;
    /// For ray casts that look at a few layers.
    LayerTrees solids;
    b2World world{{0, 0}};
    /// In the order they joined.
    std::vector<Body*> bodies;

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    std::vector<Ref<PhysicsPart>> queue_;
    std::array<LayerMask, 32> apart_{};
    std::uint64_t colliderIds_ = 0;
};

template <class Visit>
void Simulation::near(const b2AABB& box, LayerMask mask, Visit visit) const {
    struct Query : b2QueryCallback {
        Query(LayerMask layers, Visit& action) : mask(layers), visit(action) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (Collider& solid = colliderOf(*fixture); solid.placed()->onLayers(mask))
                visit(solid);
            return true;
        }

        LayerMask mask;
        Visit& visit;
    } query(mask, visit);

    world.QueryAABB(&query, box);
    triggers.near(box, mask, visit);
}

} // namespace engine
