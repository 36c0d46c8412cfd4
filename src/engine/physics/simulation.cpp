/*
 * Keeps the Box2D world and the game's objects in agreement. Changed parts queue up and are taken
 * in by `catchUp`; `step` then advances the world, writes the new poses back to the objects and
 * has the contacts found and reported. Layer separations are kept as bit masks.
 */
#include "engine/physics/simulation.h"

#include "engine/core/time.h"

namespace engine {

namespace {
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
} // namespace

void PhysicsPart::onWake() {
    object().physicsParts_.emplace_back(*this);
}

void PhysicsPart::changed() {
    // However often a part changes, it waits in the queue once; `catchUp` clears the flag.
    if (!queued_) {
        queued_ = true;
        Simulation::get().queue(*this);
    }
}

Simulation::Simulation() {
    world.SetContactListener(&contacts);
    world.SetContactFilter(this);
}

void Simulation::catchUp() {
    for (const Ref<PhysicsPart>& queued : queue_) {
        if (PhysicsPart* part = queued.get()) {
            part->queued_ = false;
            part->catchUp();
        }
    }
    queue_.clear();
}

void Simulation::step() {
    catchUp();
    world.Step(time::step, velocityIterations, positionIterations);
    for (Body* body : bodies) {
        b2Body& moved = *body->body_;
        solids.moveAll(moved);
        // Sleeping bodies have not moved, so their objects are left alone. Box2D's angle is in
        // radians and becomes degrees: half of pi turns into 90.
        if (moved.IsAwake())
            body->object().placeByPhysics(fromBox2d(moved.GetPosition()), moved.GetAngle() / radiansPerDegree);
    }
    // Everything is found before anything is told, as the game may change the world when it hears.
    contacts.findLasting(world);
    // This has to follow the loop above, as the sweep measures paths by the objects' new
    // positions.
    triggers.findContacts(*this);
    contacts.report();
}

void Simulation::separate(int first, int second) {
    // Set both ways, so that either layer gives the same answer: separating 2 and 5 sets bit 5 in
    // entry 2 and bit 2 in entry 5.
    apart_.at(static_cast<std::size_t>(first)) |= 1u << second;
    apart_.at(static_cast<std::size_t>(second)) |= 1u << first;
}

bool Simulation::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return colliderOf(*second).placed()->onLayers(layersMeeting(colliderOf(*first).placed()->layer));
}

void physics::separateLayers(int first, int second) {
    Simulation::get().separate(first, second);
}

} // namespace engine
