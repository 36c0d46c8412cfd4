#pragma once

#include "engine/physics/physics_part.h"

class b2Body;

namespace engine {

/// Makes its object move under forces. Its colliders are those on the object and on its children.
/// It turns about its object's origin. There is no gravity.
class Body : public PhysicsPart {
public:
    struct Settings {
        float mass = 1;
        float drag = 0;
        float spinDrag = 0;
        /// Torques and contacts cannot turn it; setting the angle still does.
        bool fixedRotation = false;
    };

    explicit Body(Settings settings);
    ~Body() override;

    float mass() const { return settings_.mass; }
    void setMass(float mass);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second.
    float spin() const;

    // Pushes add up until the next physics step, and act during that one.

    void addForce(Vec2 force);
    /// Along the object's own axes.
    void addRelativeForce(Vec2 force);
    void addTorque(float torque);

    /// Stops it until something pushes or hits it.
    void sleep();

private:
    friend class Collider;
    friend class Simulation;
    friend class Triggers;

    void onEnable() override;
    void onDisable() override;
    void catchUp() override;
    void enter();
    void applyMass();
    void release();

    Settings settings_;
    b2Body* body_ = nullptr;
    /// What is asked of a body that is not in the simulation yet.
    Vec2 startVelocity_, startForce_;
    float startTorque_ = 0;
};

} // namespace engine
