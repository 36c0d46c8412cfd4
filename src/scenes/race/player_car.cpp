/*
 * Assembles the player's car as one object in the race: the model hangs under it, then come its
 * physics, main gun, side guns with the abilities, tyre effects and engine damage. The helpers
 * take their positions from the same CarGeometry and work in the car's own space, where +y is
 * forward. The magazine strip is passed through to the gun, and the road's scenery supplies the
 * colours of dust and tracks. The car is turned up the road and put in its starting place only at
 * the end.
 */
#include "scenes/race/player_car.h"

#include "profile/cars/car_table.h"
#include "race/car/car.h"
#include "race/car/car_bonus.h"
#include "race/car/wheel.h"
#include "race/guns/car_shoot.h"
#include "race/guns/turret_limited_angles.h"
#include "scenes/cars/car_model.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/race/abilities.h"
#include "scenes/race/layers.h"
#include "scenes/race/projectiles.h"

using namespace engine;

// The car's own +y is its nose.

namespace scenes {
namespace {

/// Below the start screen's buttons, with most of the road in view.
constexpr Vec2 startingPlace{-1.45f, 0};

void addDriving(Object& car, const CarGeometry& geometry) {
    // With rotation fixed, a collision cannot turn the car away from the heading that addPlayerCar
    // gives it.
    Body& body = car.add<Body>(Body::Settings{.drag = 30, .fixedRotation = true});
    // The road's edges have no friction either, so the car slides along them instead of catching.
    car.add<Collider>(Shape::bevelledBox(geometry.hull, 0.08f)).setFriction(0);
    car.add<Car>(Car::Parts{.Player = body,
                            .boom = "race/boom",
                            .dzink = "race/dzink",
                            .stolk = "race/stolk",
                            .finishsound = "race/finishsound",
                            .exp = effects::largeExplosion(),
                            .explite = effects::smallExplosion(),
                            .hit = effects::hitSpark()});
    car.add<CarBonus>("race/soundPatroni", "race/soundHP");
}

void addMainGun(Object& car, const CarGeometry& geometry, Object& magazineStrip) {
    Object& mount = car.addChild("Gun").setLocalScale(mountScale).setOrder(order::shots - order::actors);
    Object& flash = mount.addChild("Flash", geometry.muzzle / mountScale, 90);
    flash.addChild("Sparks").add<Particles>(effects::muzzleSparks());

    // Made as an object of its own, not as a child of the car, so it does not inherit the car's
    // movement or rotation.
    Object& marker = create("Aim marker").setOrder(order::markers).hide();
    marker.add<Sprite>("race/shots/aim", Vec2{0.56f});

    car.add<CarShoot>(CarShoot::Parts{.spawner = mount.addChild("Muzzle", geometry.muzzle / mountScale, 90),
                                      .flash = flash.add<Particles>(effects::muzzleFlash(0.34f)),
                                      .marker = marker,
                                      .statik = magazineStrip,
                                      .bullet = projectiles::bullet(),
                                      .bullet2 = projectiles::pellet(),
                                      .bullet3 = projectiles::fastBullet(),
                                      .bullet4 = projectiles::slug(),
                                      .bulletFire = projectiles::dragonFlame(),
                                      .bulletHeavy = projectiles::heavyBullet(),
                                      .bulletTurrel = projectiles::turretBullet(),
                                      .rocket = projectiles::rocket(),
                                      .shoot1 = "race/shoot1",
                                      .shoot2 = "race/shoot2",
                                      .zapusk = "race/zapusk"});
}

void addSideGun(Object& holder, Vec2 place, Spread arc, float reach) {
    // At 90 degrees the gun's own +x lies along the car's nose, so the muzzle's 0.14 along x is in
    // front of the gun.
    Object& gun = holder.addChild("Side gun", place, 90);
    addCarGear(gun, car_gear::sideGun);
    Object& muzzle = gun.addChild("Muzzle", {0.14f, 0});
    muzzle.add<Particles>(effects::muzzleFlash(0.2f));
    gun.add<TurretLimitedAngles>(TurretLimitedAngles::Settings{.bullet = projectiles::bullet(),
                                                               .angleMin = arc.low,
                                                               .angleMax = arc.high,
                                                               .spawner = muzzle,
                                                               .kd = 0.22f,
                                                               .dist = reach,
                                                               .shoot = gun.add<SoundSource>("race/shoot1")});
}

/// Hidden: the abilities show the holder when its part is fitted.
Object& addSideGuns(Object& car, const CarGeometry& geometry) {
    Object& holder = car.addChild("Side guns").setOrder(4).hide();
    // Bearings: 0 is the left of the screen, -90 ahead, 90 behind.
    if (geometry.number == carNumber::Zuvudo) {
        // These guns cover the front: the left one turns from straight left to 18 degrees short of
        // dead ahead, the right one from straight right to the same limit. That leaves a gap of 36
        // degrees ahead, between -108 and -72.
        addSideGun(holder, mirrored(geometry.sideGun), {-72, 0}, 2.4f);
        addSideGun(holder, geometry.sideGun, {-180, -108}, 2.4f);
    } else if (geometry.number == carNumber::Collector) {
        // These cover the rear: each turns from its own side to 10 degrees past straight behind,
        // so both reach the 20 degrees between 80 and 100.
        addSideGun(holder, mirrored(geometry.sideGun), {0, 100}, 2.8f);
        addSideGun(holder, geometry.sideGun, {80, 180}, 2.8f);
    }
    // For any other car the holder is empty, but it still exists, since addAbilities takes it for
    // every car.
    return holder;
}

void addTyreEffects(Object& car, const CarGeometry& geometry, const RoadScenery& road) {
    // The rear wheels share the front wheels' distance from the middle. The origin is at the
    // hull's centre, so 0.38 of its length puts them 76% of the way to the tail.
    const Vec2 rearWheel{geometry.frontWheel.x, -0.38f * geometry.hull.y};
    for (const Vec2 place : {rearWheel, mirrored(rearWheel)}) {
        car.addChild("Track", place)
            .setOrder(order::decals - order::actors)
            .add<Trail>(geometry.wheelSize.x, 0.55f, road.tracks);

        ParticleStyle dust = effects::dust(0.17f);
        dust.rate = 30;
        dust.startColor = road.dust;
        car.addChild("Dust", place).setOrder(-10).add<Particles>(dust);
    }
}

/// The engine smokes once most of the hit points are gone, and burns near the end.
void addEngineDamage(Object& car, const CarGeometry& geometry) {
    // The style is a copy, so switching off autoPlay affects just this one emitter. The watcher
    // outlives this function and therefore captures health by value; its reference to the
    // particles holds because both sit on the same object.
    const auto below = [&](float health, ParticleStyle style) {
        style.autoPlay = false;
        Object& bonnet = car.addChild("Engine", {0, 0.28f * geometry.hull.y}).setOrder(10);
        Particles& particles = bonnet.add<Particles>(style);
        bonnet.add<Animator>().addState("watch", [&particles, health](float) {
            // Checked afresh on each update, so a repair that lifts the car back over the
            // threshold pauses the effect again.
            if (Car::currentHP < Car::HP * health)
                particles.play();
            else
                particles.pause();
        });
    };
    // With 150 hit points, smoke starts below 52.5 and flames below 22.5. Smoke goes on under the
    // flames, as both conditions then hold.
    below(0.35f, effects::smoke(0.26f));
    below(0.15f, effects::flames(0.2f));
}

} // namespace

void addPlayerCar(const CarGeometry& geometry, const RoadScenery& road, Object& magazineStrip) {
    // The model comes first, so that its painter has read the worn paint by the time the car takes its stats.
    const CarModel model = buildCarModel(geometry);
    Object& car = create("Car").setLayer(raceLayer::player);
    model.root.setParent(&car);
    for (Object* frontWheel : model.frontWheels)
        frontWheel->add<wheel>();

    addDriving(car, geometry);
    addMainGun(car, geometry, magazineStrip);
    // The side guns are built as an argument, so their holder is ready before addAbilities begins.
    addAbilities(car, geometry, addSideGuns(car, geometry));
    addTyreEffects(car, geometry, road);
    addEngineDamage(car, geometry);
    // Turning by -90 degrees points the nose, +y, along world +x, which is up the screen. Doing
    // this last lets the parts be attached while the car still has its initial pose.
    car.setOrder(order::actors + 20).setAngle(-90).jumpTo(startingPlace);
}

} // namespace scenes
