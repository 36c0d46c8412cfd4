/*
 * Spawns the marker once, 2.6 lower in x than the pick-up, if the player's car meets either
 * condition.
 */
#include "race/hud/bonus_alarm.h"

#include "engine/core/scene.h"
#include "profile/cars/cars.h"

using namespace engine;

void bonus_alarm::onStart() {
    if (profile::installed(Part::ArmRadar) || profile::wears(carNumber::Collector, 4))
        spawn(alarm, object().position() - Vec2{2.6f, 0});
}
