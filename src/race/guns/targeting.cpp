/*
 * Picks targets among the objects tagged "Enemy" and turns guns towards them.
 */
#include "race/guns/targeting.h"

#include "engine/core/scene.h"

using namespace engine;

Object* nearestEnemyIn(FiringArc arc, Vec2 pivot, Vec2 muzzle) {
    Object* nearest = nullptr;
    // Starting from the reach rejects enemies at or beyond it. On a tie the first one found stays.
    float best = arc.reach;
    for (Object* enemy : findAllTagged("Enemy")) {
        const Vec2 way = enemy->position() - pivot;
        const float range = distance(enemy->position(), muzzle);
        if (!way.isZero() && way.bearing() > arc.fromBearing && way.bearing() < arc.toBearing && range < best) {
            nearest = enemy;
            best = range;
        }
    }
    return nearest;
}

void pointAt(Object& gun, const Object& target) {
    // Bearings count from +y, but the gun points along +x: a target straight ahead, at -90, gives
    // an angle of 0.
    gun.setAngle((target.position() - gun.position()).bearing() + 90);
}
