/*
 * Moves the shot by speed times frame time, so its pace does not depend on the frame rate, and
 * ends it in a puff at a wall.
 */
#include "shooter/enemies/enemy_shot.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "shooter/tags.h"

using namespace engine;

void EnemyShot::onFrame() {
    object().setPosition(object().position() + object().right() * (speed_ * time::frame()));
}

void EnemyShot::onTrigger(Object& other) {
    if (!other.hasTag(tags::Wall))
        return;
    spawn(puff_, object().position());
    object().destroy();
}
