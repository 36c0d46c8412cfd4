/*
 * Answers ray casts and circle overlaps against the colliders as they stand now; each query first
 * lets the simulation catch up with changed objects. A ray looks for triggers that hold its
 * origin, then casts through the solids' layer trees and the triggers' tree, and sorts what it
 * gathered. Candidates go through `offer`, which filters them, records the hit and tells the tree
 * how much of the ray is still of interest. A circle takes candidates by box and tests each shape
 * exactly.
 */
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"

#include <algorithm>
#include <limits>

namespace engine::physics {

namespace {

/// "Unlimited" rays stop here, where floats are still exact enough.
constexpr float longestRay = 1000;

/// Gathers a ray's hits, nearest first.
class Ray {
public:
    Ray(Vec2 origin, Vec2 direction, float length, LayerMask mask, bool firstOnly)
        : origin_(origin), direction_(direction.normalized()), length_(std::min(length, longestRay)), mask_(mask),
          firstOnly_(firstOnly), simulation_(Simulation::get()) {}

    std::vector<RayHit> cast() {
        simulation_.catchUp();
        const b2RayCastInput input{toBox2d(origin_), toBox2d(origin_ + direction_ * length_), 1};
        const b2AABB origin{input.p1, input.p1};
        const auto hitIfHolding = [&](Collider& collider) {
            if (holdsOrigin(collider))
                offer(collider, 0);
        };
        // Box2D's shape casts report no hit for a ray that starts inside the shape, so triggers
        // around the origin are found by a point test and entered at distance 0.
        simulation_.triggers.near(origin, mask_, hitIfHolding);
        // Box2D's tree asserts that a ray has some length. One without any becomes a point test on
        // the solids instead.
        if (length_ > 0 && b2DistanceSquared(input.p1, input.p2) > b2_epsilon) {
            // A solid that holds the origin lies across the ray too, so the ray meets it on its way.
            simulation_.solids.castRay(input, mask_, [&](Collider& solid, const b2RayCastInput& part) {
                if (holdsOrigin(solid)) {
                    // The hit counts as distance 0, but a single cast must not end here: another
                    // collider that holds the origin may still win the sort.
                    offer(solid, 0);
                    return firstOnly_ ? justPastTheOrigin : carryOn;
                }
                b2RayCastOutput output;
                return solid.placed()->fixture->RayCast(&output, part, 0) ? offer(solid, output.fraction) : carryOn;
            });
            // This cast begins with the full length again, whatever the solids cut off, so a
            // trigger behind a solid may be gathered too. The sort puts the nearer one first.
            if (simulation_.triggers.mayBeOn(mask_))
                simulation_.triggers.tree().RayCast(this, input);
        } else {
            simulation_.solids.near(origin, mask_, hitIfHolding);
        }
        // Of the colliders that hold the origin, the caster's own comes first.
        std::ranges::sort(hits_, {}, [&](const RayHit& hit) {
            // Equal distances, as with several colliders around the origin, are settled by how
            // near the object's position is, and then by its serial, before tree order can matter.
            return std::tuple(hit.distance, distance(hit.object->position(), origin_), hit.object->serial());
        });
        // This empties the member, so a `Ray` serves for one cast.
        return std::move(hits_);
    }

    // Called by name from Box2D's tree for each leaf the ray may meet. A negative answer leaves
    // the ray as it is, and a positive one shortens it to that fraction.
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
        Collider& trigger = simulation_.triggers.at(proxy);
        b2RayCastOutput output;
        const bool hit = trigger.placed()->shape->RayCast(&output, input, trigger.placed()->pose, 0);
        return hit ? offer(trigger, output.fraction) : carryOn;
    }

private:
    static constexpr float carryOn = -1;
    /// Cuts the ray down to the colliders that hold the origin too, as 0 would end it.
    static constexpr float justPastTheOrigin = std::numeric_limits<float>::min();

    bool holdsOrigin(const Collider& collider) const {
        return collider.placed()->shape->TestPoint(collider.placed()->currentPose(), toBox2d(origin_));
    }

    /// Answers with how much of the ray is still worth casting.
    float offer(Collider& collider, float fraction) {
        // The triggers' tree mixes all layers, so the mask is checked here, and a trigger already
        // entered at the origin keeps that entry. Neither case may shorten the ray.
        if (!collider.placed()->onLayers(mask_) || std::ranges::count(hits_, &collider, &RayHit::collider) > 0)
            return carryOn;
        // The direction has unit length and the ray's full fraction is 1, so this is a world
        // distance: fraction 0.4 of a ray of length 5 gives 2.
        const float reach = fraction * length_;
        hits_.push_back({&collider.object(), &collider, origin_ + direction_ * reach, reach});
        // A single cast needs nothing beyond this hit; a cast for all hits never shortens the ray.
        return firstOnly_ ? fraction : carryOn;
    }

    Vec2 origin_;
    Vec2 direction_;
    float length_;
    LayerMask mask_;
    bool firstOnly_;
    Simulation& simulation_;
    std::vector<RayHit> hits_;
};

} // namespace

std::optional<RayHit> castRay(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const std::vector<RayHit> hits = Ray(origin, direction, length, mask, true).cast();
    // Even a single cast may gather several hits, as a farther one can be offered before a nearer
    // one. The sort makes the front the answer.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> castRayAll(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    return Ray(origin, direction, length, mask, false).cast();
}

std::vector<Collider*> overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    Simulation& simulation = Simulation::get();
    simulation.catchUp();
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform pose(toBox2d(centre), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, pose, 0);

    std::vector<Collider*> found;
    simulation.near(box, mask, [&](Collider& collider) {
        // Candidates come by their boxes, so a circle that touches only the empty corner of a box
        // is turned down here.
        if (b2TestOverlap(&circle, 0, collider.placed()->shape, 0, pose, collider.placed()->currentPose()))
            found.push_back(&collider);
    });
    return found;
}

} // namespace engine::physics
