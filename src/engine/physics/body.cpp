/*
 * Keeps a Box2D body in step with an engine object. The Box2D body is made late, by catchUp or by
 * a collider that needs it, and until then velocity and pushes are kept in the start fields, which
 * enter hands over. Colliders attach their fixtures to it and call applyMass when the set changes.
 * release undoes this in the reverse order.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation.h"

#include <utility>

namespace engine {

namespace {
/// A body with no solid collider turns like a ring of this radius.
constexpr float defaultGyration = 0.1f;
} // namespace

Body::Body(Settings settings) : settings_(settings) {}

Body::~Body() {
    release();
}

void Body::onEnable() {
    object().liveBody_ = this;
    object().tellPhysicsOfChange();
}

void Body::onDisable() {
    object().liveBody_ = nullptr;
    release();
    object().tellPhysicsOfChange();
}

void Body::enter() {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toBox2d(object().position());
    definition.angle = object().angle() * radiansPerDegree;
    // Taking the value out leaves zero behind, so a body that is disabled and enabled again does
    // not start with the old velocity.
    definition.linearVelocity = toBox2d(std::exchange(startVelocity_, {}));
    definition.linearDamping = settings_.drag;
    definition.angularDamping = settings_.spinDrag;
    definition.fixedRotation = settings_.fixedRotation;
    // This only stops Box2D from putting the body to sleep by itself; sleep() still can.
    definition.allowSleep = false;

    Simulation& simulation = Simulation::get();
    body_ = simulation.world.CreateBody(&definition);
    simulation.bodies.push_back(this);
    applyMass();
    // body_ is set by now, so these calls reach Box2D instead of adding to the start fields.
    addForce(std::exchange(startForce_, {}));
    addTorque(std::exchange(startTorque_, 0.f));
}

void Body::catchUp() {
    if (!live())
        return;
    if (!body_)
        return enter();
    const b2Vec2 position = toBox2d(object().position());
    const float angle = object().angle() * radiansPerDegree;
    // The transform is written only when the object and the body disagree.
    if (position != body_->GetPosition() || angle != body_->GetAngle()) {
        body_->SetTransform(position, angle);
        Simulation::get().solids.moveAll(*body_);
    }
}

void Body::release() {
    if (!body_)
        return;
    // Each release destroys one fixture, which shortens the list until the loop ends. The
    // colliders must let go before DestroyBody, which would otherwise destroy fixtures they still
    // point to, and their release calls applyMass, which needs body_.
    while (b2Fixture* fixture = body_->GetFixtureList())
        colliderOf(*fixture).release();
    Simulation& simulation = Simulation::get();
    simulation.world.DestroyBody(std::exchange(body_, nullptr));
    std::erase(simulation.bodies, this);
}

void Body::setMass(float mass) {
    settings_.mass = mass;
    if (body_)
        applyMass();
}

void Body::applyMass() {
    // The shapes only say how the mass is spread.
    float area = 0;
    float moment = 0;
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        moment += piece.I;
    }
    // With density 1 a shape's mass is its area, so this ratio is the squared radius of gyration
    // about the body's origin. A centred 1 by 1 box has area 1 and moment 1/6; at mass 3 the body
    // gets an inertia of 0.5.
    const float gyrationSquared = area > 0 ? moment / area : defaultGyration * defaultGyration;
    const b2MassData data{.mass = settings_.mass, .center = {0, 0}, .I = settings_.mass * gyrationSquared};
    body_->SetMassData(&data);
}

Vec2 Body::velocity() const {
    return body_ ? fromBox2d(body_->GetLinearVelocity()) : startVelocity_;
}

void Body::setVelocity(Vec2 velocity) {
    if (body_)
        body_->SetLinearVelocity(toBox2d(velocity));
    else
        startVelocity_ = velocity;
}

float Body::spin() const {
    return body_ ? body_->GetAngularVelocity() / radiansPerDegree : 0;
}

void Body::addForce(Vec2 force) {
    if (body_)
        body_->ApplyForceToCenter(toBox2d(force), true);
    else
        startForce_ += force;
}

void Body::addRelativeForce(Vec2 force) {
    // On an object turned by 90 degrees, a force of {1, 0} becomes {0, 1}.
    addForce(force.rotated(object().angle()));
}

void Body::addTorque(float torque) {
    if (body_)
        body_->ApplyTorque(torque, true);
    else
        startTorque_ += torque;
}

void Body::sleep() {
    // Pushes that still wait for the body are dropped too, or enter would apply them later.
    startVelocity_ = startForce_ = {};
    startTorque_ = 0;
    if (body_)
        body_->SetAwake(false);
}

} // namespace engine
