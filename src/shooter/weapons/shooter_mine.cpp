/*
 * Sets off the mine's preset charge when a suitably tagged object touches it.
 */
#include "shooter/weapons/shooter_mine.h"

#include "shooter/tags.h"

using namespace engine;

void ShooterMine::onTrigger(Object& other) {
    if (other.hasTag(tags::Enemy) || (other.hasTag(tags::Player) && !object().nameHas("Safe")))
        EXPLOSION();
}
