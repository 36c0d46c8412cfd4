/*
 * Equips the player's car with everything its abilities can switch on. Templates and sounds common
 * to every car go into an `AbilityGear` first, then a switch on the car's number builds that car's
 * own pieces as children and stores references to them. `Sposobnosti` takes over the finished
 * gear, so nothing may be added to it afterwards. Most pieces start hidden, and several play their
 * sound on being shown, so showing a piece is what sets it off.
 */
#include "scenes/race/abilities.h"

#include "engine/engine.h"
#include "profile/cars/car_table.h"
#include "race/abilities/firespawner.h"
#include "race/abilities/sposobnosti.h"
#include "race/abilities/turrel.h"
#include "race/hazards/attachments.h"
#include "race/helpers/switcher.h"
#include "scenes/cars/car_model.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/sound_cue.h"
#include "scenes/race/hazards.h"
#include "scenes/race/layers.h"
#include "scenes/race/projectiles.h"

using namespace engine;

namespace scenes {
namespace {

// Draw orders within the car.
constexpr int underBody = -2;
// Sparks are drawn at twice this, above whatever sits on the roof.
constexpr int onRoof = 5;

/// An interval longer than any ability: one piece each time.
constexpr float once = 1000;

Object& addHidden(Object& car, std::string_view name, Vec2 place = {}) {
    return car.addChild(name, place).hide();
}

/// `outward` is degrees from straight ahead, away from the car's middle line.
firespawner& addNozzle(Object& bank, Vec2 place, const Template& piece, float ticksApart, float outward = 0) {
    // Turned to lie along the road, where its own rotation adds nothing to the pieces'.
    firespawner& nozzle = bank.addChild("Nozzle", place, 90).add<firespawner>(piece, ticksApart);
    // Mirrors the spread: with `outward` 4 a nozzle on the left gets -86 and one on the right -94.
    // A nozzle at x = 0 counts as right.
    nozzle.angle = -90 + (place.x < 0 ? outward : -outward);
    nozzle.usedelay = false;
    return nozzle;
}

/// A pair of nozzles for each of the directions, or one where they lie on the middle line.
Object& addFlameThrower(Object& car, Vec2 nozzle, float reach, std::initializer_list<float> directions) {
    Object& bank = addHidden(car, "Flame-thrower");
    for (const float outward : directions) {
        addNozzle(bank, nozzle, projectiles::flame(reach), 2, outward);
        // On the middle line the mirrored nozzle would fall on the first and double every flame.
        if (nozzle.x != 0)
            addNozzle(bank, mirrored(nozzle), projectiles::flame(reach), 2, outward);
    }
    const Clip roar("race/flame");
    // The roar has a child of its own, so that the switcher can work on the sound and leave the
    // nozzles alone. Its interval comes from the clip's length and keeps its proportion if the
    // recording changes.
    Object& burner = bank.addChild("Roar");
    playWhenShown(burner, roar);
    bank.add<switcher>(burner, 0.6f * roar.seconds(), 0.f);
    return bank;
}

/// Three cylinders while the ability lasts. They leave turned across the road, which is the way that they scatter.
Object& addCylinderRack(Object& car, Vec2 muzzle) {
    Object& rack = addHidden(car, "Rack");
    // For a muzzle at x = 0 or to the right, 90 outward gives an angle of -90 - 90 = -180.
    addNozzle(rack, muzzle, hazards::balloon(), 10, 90).userandom = false;
    playWhenShown(rack, "race/minesound");
    return rack;
}

Object& addCannon(Object& car, Vec2 muzzle) {
    Object& cannon = addHidden(car, "Cannon");
    // With this interval the cannon fires one shell each time it is shown.
    addNozzle(cannon, muzzle, projectiles::shell(), once).userandom = false;
    playWhenShown(cannon, "race/cannon");
    ParticleStyle flash = effects::muzzleFlash(1.1f, 90);
    flash.autoPlay = true;
    cannon.addChild("Flash", muzzle).setOrder(onRoof).add<Particles>(flash);
    return cannon;
}

// Each pod gets two nozzles: one straight ahead, and one 9 degrees outward that turns `usedelay`
// back on. `pod` must lie off the middle line, since it is mirrored without a check and all four
// nozzles would otherwise share one spot.
Object& addRocketPods(Object& car, Vec2 pod) {
    Object& bank = addHidden(car, "Pods");
    for (const Vec2 place : {pod, mirrored(pod)}) {
        addNozzle(bank, place, projectiles::zizeRocket(), 6);
        addNozzle(bank, place, projectiles::zizeRocket(), 6, 9).usedelay = true;
    }
    playWhenShown(bank, "race/shootr");
    return bank;
}

Object& addLaserSight(Object& car, Vec2 muzzle) {
    Object& sight = addHidden(car, "Sight", muzzle).setLocalAngle(90).setOrder(onRoof);
    // Pivoted at the middle of its left end, the beam grows out of the muzzle. The quarter turn on
    // its object points its length of 5 along the car's nose.
    sight.add<Sprite>("race/hazards/laser", Vec2{5, 0.07f}).pivot = {0, 0.5f};
    return sight;
}

/// Hidden, on the turret's hatch.
Object& addToHatch(Object& car, const CarGeometry& geometry, std::string_view name, std::string_view picture) {
    // The quarter turn takes the picture's +x to the car's +y, where the nose is.
    Object& piece = addHidden(car, name, geometry.turret).setLocalAngle(90).setOrder(onRoof);
    addCarGear(piece, picture);
    return piece;
}

/// The turret at rest: drawn in, and in the shade of its well.
Object& addStowedTurret(Object& car, const CarGeometry& geometry) {
    Object& stowed = addToHatch(car, geometry, "Stowed turret", car_gear::turret(geometry.number));
    stowed.get<Sprite>().color = {0.6f, 0.6f, 0.6f};
    // Undoes the hiding in `addToHatch`: the stowed turret is what shows at first, while the one
    // from `addTurret` waits hidden in the same place.
    return stowed.setLocalScale(0.8f).show();
}

Object& addTurret(Object& car, const CarGeometry& geometry) {
    Object& mount = addToHatch(car, geometry, "Turret", car_gear::turret(geometry.number));
    mount.add<Turrel>(Turrel::Ammunition{
        .bullet = projectiles::fromTurret(projectiles::turretBullet()),
        .fire = projectiles::turretFlame(),
        .bulletGold = projectiles::fromTurret(projectiles::goldBullet()),
        .heavybullet = projectiles::fromTurret(projectiles::heavyBullet()),
        .shoot1 = "race/shoot1",
        .shoot2 = "race/shoot2",
    });
    return mount;
}

Object& addSparkShower(Object& holder, Vec2 place = {}) {
    Object& shower = addHidden(holder, "Sparks", place).setOrder(2 * onRoof);
    shower.add<Particles>(effects::grindingSparks());
    return shower;
}

void addSaw(Object& rack, Vec2 place) {
    // The axle stays fixed to the rack and is handed to the saw as its anchor, separate from the
    // object that carries the collider.
    Object& anchor = rack.addChild("Axle", place);
    Object& saw = anchor.addChild("Saw").setTag("Saw").setLayer(raceLayer::playerShots).setOrder(underBody);
    // The trigger reaches a fifth beyond `sawRadius`.
    saw.add<Collider>(Shape::circle(1.2f * car_gear::sawRadius), Contact::Trigger);
    saw.add<Saw>(anchor, addSparkShower(saw));

    // Only this child spins, so the sparks and the collider on its parent do not turn with it.
    Object& disc = saw.addChild("Disc");
    addCarGear(disc, car_gear::saw);
    // The two sides turn in opposite directions, at about three turns a second. The angle is
    // worked out afresh from the elapsed time, so half a second gives 550 degrees whatever the
    // frame rate.
    const float degreesPerSecond = place.x < 0 ? 1100 : -1100;
    disc.add<Animator>().addState("spin",
                                  [=, &disc](float seconds) { disc.setLocalAngle(degreesPerSecond * seconds); });
}

Object& addSaws(Object& car, const CarGeometry& geometry) {
    Object& rack = addHidden(car, "Saws");
    for (const Vec2 place : {geometry.frontSaw, geometry.rearSaw}) {
        addSaw(rack, place);
        addSaw(rack, mirrored(place));
    }
    return rack;
}

Object& addBlade(Object& car, Vec2 place, std::string_view picture) {
    // The mount shrinks its contents to a fifth, and the blade undoes that with a scale of 5, so
    // it appears at normal size. Its position is divided likewise: a `place` with y = 2 becomes 10
    // in the mount and lands at 2 on the car. Code that moves the blade thus works in fifths of a
    // unit.
    Object& mount = car.addChild("Mount").setLocalScale(mountScale);
    Object& edge = addHidden(mount, "Blade", place / mountScale).setLocalScale(1 / mountScale);
    edge.setLayer(raceLayer::player).add<Collider>(Shape::bevelledBox(car_gear::bladeSize, 0.06f));

    Object& look = edge.addChild("Picture").setOrder(onRoof);
    addCarGear(look, picture);
    look.add<blade>(edge);
    return edge;
}

// Fills only the fields that belong to this car. A number with no case leaves them as they were,
// and the car still has the common gear. `sideGuns` is used by just two of the cars.
void addOwnGear(Object& car, const CarGeometry& geometry, Object& sideGuns, AbilityGear& gear) {
    switch (geometry.number) {
    case carNumber::Rozedor:
        gear.firespawner = addFlameThrower(car, geometry.flameNozzle, 1.1f, {4});
        gear.ballonspawner = addCylinderRack(car, geometry.muzzle);
        break;
    case carNumber::Vrell:
        // The reloading hatch is visible from the start and the ready one hidden; both occupy the
        // turret's place.
        gear.turrelKD1 = addToHatch(car, geometry, "Hatch reloading", car_gear::hatchReloading).show();
        gear.turrelKD2 = addToHatch(car, geometry, "Hatch ready", car_gear::hatchReady);
        gear.turrel = addTurret(car, geometry);
        break;
    case carNumber::Zize:
        gear.cannonspawner = addCannon(car, geometry.cannon);
        gear.rocketspawner = addRocketPods(car, geometry.rocketPod);
        gear.laser = addLaserSight(car, geometry.cannon);
        gear.ZizeBlade = addBlade(car, geometry.blade, car_gear::zizeBlade);
        break;
    case carNumber::Zuvudo:
        // Negative directions cross towards the middle line. Here each side gets one flame 3
        // degrees inward and one 3 outward; the second thrower reaches further in a narrower fan.
        gear.firespawnerHorn = addFlameThrower(car, geometry.flameNozzle, 1.3f, {-3, 3});
        gear.firespawnerHornVfast = addFlameThrower(car, geometry.flameNozzle, 1.8f, {-2, 2});
        gear.SawsHorn = addSaws(car, geometry);
        gear.Doorguns = sideGuns;
        break;
    case carNumber::HotRod:
        // Directions past 90 degrees point backwards, so these flames cover the side and the rear
        // quarter.
        gear.firespawnerHR = addFlameThrower(car, geometry.flameNozzle, 0.75f, {65, 110, 155});
        break;
    case carNumber::Collector:
        gear.turrel2KD = addStowedTurret(car, geometry);
        gear.turrel2 = addTurret(car, geometry);
        gear.loopholes = sideGuns;
        break;
    case carNumber::Tanker:
        gear.turrel3KD = addStowedTurret(car, geometry);
        gear.turrel3 = addTurret(car, geometry);
        gear.firespawnerKamaz = addFlameThrower(car, geometry.flameNozzle, 0.95f, {28, 90, 165});
        gear.KamazBlade1 = addBlade(car, geometry.blade, car_gear::tankerBlade);
        break;
    }
}

} // namespace

void addAbilities(Object& car, const CarGeometry& geometry, Object& sideGuns) {
    using hazards::Range;
    preloadPictures("race/hazards");
    AbilityGear gear{
        .spike = hazards::caltrop(Range::Near),
        .spike2 = hazards::caltrop(Range::Far),
        .mine = hazards::mine(Range::Near),
        .mine2 = hazards::mine(Range::Far),
        .rocket = projectiles::abilityRocket(),
        .minesound = "race/minesound",
        .shootr = "race/shootr",
        .load = "race/load",
    };
    // Must come before the move below, which empties `gear` into the component.
    addOwnGear(car, geometry, sideGuns, gear);
    car.add<Sposobnosti>(std::move(gear));

    // Half the hull's width to the side and a fifth of its length ahead of the centre: a hull of 2
    // by 4 gives {1, 0.8}.
    const Vec2 flank = geometry.hull * Vec2{0.5f, 0.2f};
    Object& right = addSparkShower(car, flank);
    car.add<Sparks>(right, addSparkShower(car, mirrored(flank)));
}

} // namespace scenes
