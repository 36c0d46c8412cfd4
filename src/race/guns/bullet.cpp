/*
 * Moves a projectile along its own axis until it meets a wall or its lifetime runs out. Velocity
 * is worked out afresh each frame, so a change of `LEVELSPEED` also alters bullets already in
 * flight.
 */
#include "race/guns/bullet.h"

#include "race/car/car.h"

using namespace engine;

Vec2 Bullet::velocity() const {
    if (!settings_.en)
        return object().right() * (settings_.speed * Car::LEVELSPEED);
    // At a `LEVELSPEED` of 1.5, a speed of 6 becomes 9, or 4 when inverse.
    return -object().up() * (settings_.inverse ? settings_.speed / Car::LEVELSPEED : settings_.speed * Car::LEVELSPEED);
}

void Bullet::onStart() {
    object().destroyAfter(settings_.lifetime);
    if (settings_.angle90)
        object().setAngle(object().angle() - 90);
}

void Bullet::onFrame() {
    object().setPosition(object().position() + velocity() * time::frame());
}

void Bullet::onTrigger(Object& other) {
    if (!other.hasTag("Wall"))
        return;
    object().destroy();
    if (settings_.DestroyParticle)
        spawn(settings_.DestroyParticle, object().position());
}
