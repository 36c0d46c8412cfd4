/*
 * Builds the templates for what enemies shoot: bullets, rockets, shells and puffs of flame. Each
 * template runs `launch` on the new object, which gives it a trigger collider, its own flight and
 * the camera's pace, and hands back a "Look" child; the template then hangs sprites or particles
 * on that child. The kind of gun is settled once in `launch`, so pictures are placed the same way
 * for a mount and a turret.
 */
#include "scenes/enemies/enemy_shots.h"

#include "race/car/car.h"
#include "race/guns/bullet.h"
#include "race/helpers/delete.h"
#include "race/road/movers.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/race/layers.h"

using namespace engine;

namespace scenes::enemyShots {
namespace {

struct Flight {
    /// Over the screen, before the stage's pace.
    float speed;
    float radius;
    // Together with `speed` it sets the reach over the screen, before pace: a rocket covers 2.7 *
    // 3 = 8.1 units, a puff of flame 2.6 * 0.55 = 1.43.
    float seconds = 3;
};

/// Gives the object to put its looks on, which flies along its own -y whatever the gun.
Object& launch(Object& shot, FiredFrom gun, const Flight& flight) {
    // A turret fires along its +y and a mount along its -y, so a turret's speed is negated and its
    // look turned by 180 degrees. Both have to change together, or the round would fly tail first.
    const bool turret = gun == FiredFrom::Turret;
    shot.setLayer(raceLayer::enemyShots).setOrder(order::shots);
    shot.add<Collider>(Shape::circle(flight.radius), Contact::Trigger);
    shot.add<Bullet>(
        Bullet::Settings{.en = true, .lifetime = flight.seconds, .speed = turret ? -flight.speed : flight.speed});
    // Comes on top of the bullet's own speed. Without it the shot would fly relative to the road
    // and drift back on the screen.
    shot.add<move>(Car::baseRoadSpeed, 0);
    shot.add<Delete>();
    return shot.addChild("Look", {}, turret ? 180 : 0);
}

/// A mount has no effects of its own, so its round leaves the flash behind it.
ParticleStyle mountFlash() {
    ParticleStyle flash = effects::muzzleFlash(0.3f, -90);
    flash.autoPlay = true;
    flash.attached = false;
    flash.wind = {5.5f, 0};
    return flash;
}

} // namespace

Template bullet(FiredFrom gun) {
    return {gun == FiredFrom::Turret ? "EnemyBull dontdestroy" : "EnemyBull", [gun](Object& shot) {
                Object& look = launch(shot, gun, {.speed = 3.4f, .radius = 0.035f});
                look.add<Sprite>("enemies/gear/bullet", Vec2{0.2f, 0}).pivot = {0.5f, 0.25f};
                if (gun == FiredFrom::Mount)
                    look.add<Particles>(mountFlash());
            }};
}

Template rocket(FiredFrom gun) {
    return {"EnemyRock", [gun](Object& shot) {
                Object& look = launch(shot, gun, {.speed = 2.7f, .radius = 0.06f});
                ParticleStyle exhaust = effects::smoke(0.13f);
                exhaust.rate = 45;
                exhaust.life = {0.3f, 0.5f};
                exhaust.startColor = Color::hex(0xbdb8b0, 0.7f);
                exhaust.wind = {5.5f, 0};
                look.addChild("Exhaust", {0, 0.25f}).add<Particles>(exhaust);
                look.add<Sprite>("enemies/gear/rocket").pivot = {0.5f, 0.25f};
            }};
}

Template shell() {
    return {"EnemyShell", [](Object& shot) {
                Object& look = launch(shot, FiredFrom::Turret, {.speed = 4.6f, .radius = 0.07f});
                look.add<Sprite>("enemies/gear/shell").pivot = {0.5f, 0.25f};
            }};
}

Template flame() {
    // Shared by the puff's flight and its particles, so that the picture burns out as the flight
    // ends.
    constexpr float seconds = 0.55f;
    return {"EnemyFire", [](Object& shot) {
                Object& look = launch(shot, FiredFrom::Mount, {.speed = 2.6f, .radius = 0.1f, .seconds = seconds});
                look.add<Particles>(ParticleStyle{.picture = "effects/fireball",
                                                  .burst = 2,
                                                  .life = {seconds},
                                                  .size = {0.18f, 0.26f},
                                                  .growth = 2.8f,
                                                  .speed = {0, 0.3f},
                                                  .radius = 0.05f,
                                                  .spin = {-200, 200},
                                                  .fadeTo = {0.8f, 0.65f, 0.5f, 0.1f},
                                                  .attached = true});
            }};
}

} // namespace scenes::enemyShots
