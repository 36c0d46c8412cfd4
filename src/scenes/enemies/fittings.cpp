/*
 * Fits weapons, lamps and signs to a vehicle as child objects. A weapon is a mount whose spawner
 * releases a template at a steady beat; `rhythm` sets that beat, and `fireInBursts` puts a
 * switcher on the vehicle that shows and hides the mount, so that the gun works in bursts. The
 * lane warnings are separate templates, handed back for the enemy to place.
 */
#include "scenes/enemies/fittings.h"

#include "race/enemies/enemy_barrel_spawner.h"
#include "race/helpers/blinking.h"
#include "race/helpers/delete.h"
#include "race/helpers/pulsing.h"
#include "race/helpers/shaking.h"
#include "race/helpers/switcher.h"
#include "race/road/movers.h"
#include "race/ticks.h"
#include "scenes/enemies/enemy_shots.h"
#include "scenes/kit/sound_cue.h"
#include "scenes/kit/style.h"
#include "scenes/race/hazards.h"

using namespace engine;

namespace scenes::fittings {
namespace {

using enemyShots::FiredFrom;
using Drop = EnemyBarrelSpawner::Settings;

/// About how long a vehicle takes from the spawn line into view. Nobody fires unseen.
constexpr float arrival = 1.4f;

// `timerBarrel` is the part of the first interval that counts as already spent. For a drum every
// 1.8 seconds with the first after 1.2, it starts at 0.6 seconds' worth of ticks; with
// `firstAfter` 0 it starts full and the first drop is due at once.
Drop rhythm(Template dropped, float every, float firstAfter) {
    return {.barrel = std::move(dropped), .DPM = ticks(every), .timerBarrel = ticks(every - firstAfter)};
}

Object& mount(Object& vehicle, Vec2 at, Drop drop, float angle = 0) {
    Object& point = vehicle.addChild("Mount", at, angle);
    point.add<EnemyBarrelSpawner>(std::move(drop));
    return point;
}

void fireInBursts(Object& vehicle, Object& weapon, float secondsOn, float secondsOff, float patience = 0) {
    vehicle.add<switcher>(weapon.hide(), secondsOn, secondsOff).timer = arrival + patience;
}

/// `along` moves the picture from where the enemy puts the marker to where the HUD does not cover it.
Template warning(Picture picture, float along, float seconds, Clip sound) {
    return {"Lane marker", [=](Object& marker) {
                marker.setOrder(order::markers);
                marker.add<Parent>().stop = true;
                marker.add<Delete>(Delete::When{.timer = seconds});
                Object& sign = marker.addChild("Sign", {along, 0}, -90);
                sign.add<Sprite>(picture);
                sign.add<Pulsing>(5, 0.6f, 1);
                playWhenShown(marker, sound, 0.7f);
            }};
}

} // namespace

void dropBarrels(Object& vehicle, Vec2 at, float every, float firstAfter) {
    mount(vehicle, at, rhythm(hazards::barrel(), every, firstAfter));
}

void drumRacks(Object& vehicle, float dropLine, float every) {
    // Each rack works at half the rate and the right one lags by `every`: with 1.9 the left drops
    // at 1.4, 5.2 and 9.0 seconds and the right at 3.3, 7.1 and 10.9. Keep `every` at `arrival` or
    // more, or the right rack's counter would start below zero.
    dropBarrels(vehicle, {-0.18f, dropLine}, 2 * every, arrival);
    dropBarrels(vehicle, {0.18f, dropLine}, 2 * every, arrival + every);
}

void dropGasBottles(Object& vehicle, Vec2 at) {
    mount(vehicle, at, rhythm(hazards::enemyBalloon(), 3.4f, arrival));
}

void machineGun(Object& vehicle, Vec2 muzzle, const Bursts& bursts) {
    constexpr float betweenRounds = 0.15f;
    Drop drop = rhythm(enemyShots::bullet(FiredFrom::Mount), betweenRounds, 0);
    drop.shoot = true;
    drop.shot = "race/enemy_gun";
    // A car drives into its own round before that gets going, and would swallow it.
    if (bursts.angle != 0)
        drop.barrel.name += " dontdestroy";
    Object& gun = mount(vehicle, muzzle, drop, bursts.angle);
    if (bursts.sweep > 0)
        gun.add<shaking>(bursts.sweep, 40, 400, bursts.angle);
    // The length of a burst follows from its count: 7 rounds keep the gun on for 7 * 0.15 = 1.05
    // seconds.
    fireInBursts(vehicle, gun, betweenRounds * static_cast<float>(bursts.rounds), bursts.pause, bursts.patience);
}

void barrage(Object& vehicle, float muzzleLine, float patience) {
    constexpr float notice = 3;
    Object& sign = rageSign(vehicle).setLocalPosition({0, muzzleLine + 0.5f});
    // The sign's cycle is 3 + 6 = 9 seconds and the guns' is 50 * 0.15 + 1.5 = 9, so the sign
    // comes up three seconds ahead of each burst. Change one alone and they drift apart.
    fireInBursts(vehicle, sign, notice, 2 * notice, patience - notice);
    for (const float side : {-1.f, 0.f, 1.f})
        machineGun(vehicle, {0.3f * side, muzzleLine},
                   {.rounds = 50, .pause = 1.5f, .angle = 8 * side, .sweep = 14 + 3 * side, .patience = patience});
}

void rocketTube(Object& vehicle, Vec2 muzzle, float every) {
    Drop tube = rhythm(enemyShots::rocket(FiredFrom::Mount), every, arrival);
    tube.rocket = true;
    tube.zap = "race/zap";
    mount(vehicle, muzzle, tube);
}

void flameThrower(Object& vehicle, Vec2 nozzle) {
    Object& burner = mount(vehicle, nozzle, rhythm(enemyShots::flame(), 0.045f, 0));
    playWhenShown(burner, "race/flame", 0.6f);
    fireInBursts(vehicle, burner, 1.3f, 0.7f);
}

void policeLights(Object& vehicle) {
    for (const bool left : {true, false}) {
        Object& lamp = vehicle.addChild("Lamp", {left ? -0.1f : 0.1f, 0}).setActive(left).setOrder(1);
        lamp.add<Sprite>("effects/glow", Vec2{0.8f, 0.8f}, Color::hex(left ? 0xff3020 : 0x3070ff)).blend =
            Blend::Additive;
        // It sits on the vehicle, which stays active while a lamp is off. One lamp starts lit and
        // the other dark, so equal periods keep them alternating.
        vehicle.add<Blinking>(lamp, 0.16f);
    }
}

Object& rageSign(Object& vehicle) {
    Object& sign = vehicle.addChild("Rage", {0, 0.3f}).setOrder(order::markers - order::actors).hide();
    // It stays upright on the screen however the car swerves.
    sign.add<StabAngle>();
    Object& face = sign.addChild("Face", {}, -90);
    face.add<Sprite>("enemies/gear/rage");
    face.add<Pulsing>(4, 0.6f, 1);
    return sign;
}

Template ramWarning(bool horn) {
    return warning("enemies/gear/warning", -0.65f, 0.6f, horn ? Clip("race/alarm") : Clip());
}

Template overtakerWarning() {
    return warning("enemies/gear/warning_behind", 0.2f, 1.2f, "race/alarm");
}

} // namespace scenes::fittings
