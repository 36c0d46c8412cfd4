/*
 * Moves a shot along its right axis and sorts what it touches by tag: a wall, the hero or an enemy
 * brings on the detonation, but only the first two destroy the shot here.
 */
#include "shooter/weapons/shooter_bullet.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "shooter/tags.h"
#include "shooter/weapons/explosion.h"

using namespace engine;

void ShooterBullet::onStart() {
    object().destroyAfter(setup_.lifetime);
}

void ShooterBullet::onFrame() {
    object().setPosition(object().position() + object().right() * (speed * time::frame()));
}

void ShooterBullet::onTrigger(Object& other) {
    const bool wall = other.hasTag(tags::Wall);
    const bool stopped = wall || other.hasTag(tags::Player);
    // Detonating comes before destroying because the blast is given this object.
    if (stopped || other.hasTag(tags::Enemy))
        EXPLOSION();
    if (stopped)
        object().destroy();
    if (wall)
        spawn(setup_.DestroyParticle, object().position());
}

void ShooterBullet::EXPLOSION() {
    Explosion::detonate(object(), setup_.Explosion, {damage, explosionRange, repulsion});
}
