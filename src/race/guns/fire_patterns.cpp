// What each car's main gun fires in one volley.

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "profile/cars/cars.h"
#include "race/abilities/sposobnosti.h"
#include "race/guns/car_shoot.h"
#include "race/guns/targeting.h"

using namespace engine;
using namespace carNumber;
using profile::installed;
using profile::wears;

namespace {

/// Half the width of the auto-aim's arc, in degrees.
float aimArc() {
    // The result is 0, 5, 10 or 15. At 0 `aim` looks for no target.
    return (installed(Part::VrelAngle) ? 10.f : 0.f) + (wears(Vrell, 5) ? 5.f : 0.f);
}

float scatter(float degrees) {
    return random::real(-degrees, degrees);
}

} // namespace

// Paint 1 rules fans out even while the ability runs; paint 2 gives them all the time. `onFrame`
// asks this too, to speed up lone rockets.
bool CarShoot::collectorFiresFans() {
    return !wears(Collector, 1) && (wears(Collector, 2) || Sposobnosti::sp2 == Sposobnosti::running);
}

CarShoot::Volley CarShoot::firePattern(bool rockets) {
    // clang-format off
    switch (CarSelect::carnumber) {
    case Razudu:    return fireRazudu(rockets);
    case Rozedor:   return fireRozedor(rockets);
    case Zeziz:     return fireZeziz(rockets);
    case Vrell:     return fireVrell(rockets);
    case Zize:      return fireZize(rockets);
    case Zuvudo:    return fireZuvudo(rockets);
    case HotRod:    return fireHotRod(rockets);
    case Collector: return fireCollector(rockets);
    case Tanker:    return fireTanker(rockets);
    // An empty volley launches nothing, and its cost falls back to `zalp`.
    default:        return {};
    }
    // clang-format on
}

CarShoot::Volley CarShoot::fireRazudu(bool rockets) {
    // The ability's state is used directly as extra degrees of scatter: at 1, a plain bullet
    // strays up to 2.5 degrees instead of 1.5.
    const float shake = static_cast<float>(Sposobnosti::sp1);
    if (!rockets && installed(Part::IvBullets))
        launch(parts_.bullet3, scatter(0.1f + shake));
    else
        launchOne(rockets, 1.5f + shake);

    Volley volley = lightShot(rockets);
    // While the ability runs, a reload of 5.2 ticks shrinks to 3.12.
    volley.reloadFactor = Sposobnosti::sp1 == Sposobnosti::running ? 0.6f : 1;
    return switchBarrel(volley, 0.8f);
}

CarShoot::Volley CarShoot::fireRozedor(bool rockets) {
    // Loaded rockets take precedence over what this paint fires.
    if (!rockets && wears(Rozedor, 6)) {
        launch(parts_.bulletFire, -90);
        return {parts_.zapusk, 0.2f};
    }
    launchOne(rockets, 3);
    return lightShot(rockets);
}

CarShoot::Volley CarShoot::fireZeziz(bool rockets) {
    // This shot costs one cartridge instead of a whole volley. An eighth of a 30 tick reload is
    // 3.75 ticks, about 0.13 seconds at the rocket rate with a nearly full magazine.
    if (rockets && wears(Zeziz, 3)) {
        launch(parts_.bulletTurrel, scatter(2), {-0.2f, -0.25f});
        return {.sound = parts_.shoot1, .volume = 0.8f, .cartridges = 1, .reloadFactor = 0.125f};
    }
    if (rockets && wears(Zeziz, 2)) {
        launch(parts_.bulletHeavy, scatter(1.9f));
        return {parts_.shoot2};
    }
    launchFan(rockets);
    // The extra pair makes seven projectiles, which matches the volley of 7 that the gun table
    // sets for this paint.
    if (wears(Zeziz, 7))
        launchPairs(rockets ? parts_.rocket : parts_.bullet2, {11});
    return heavyShot(rockets);
}

CarShoot::Volley CarShoot::fireVrell(bool rockets) {
    // Must come before the angle is read, since it turns the muzzle towards the target or back to
    // straight ahead.
    aim();
    const float angle = parts_.spawner->angle();
    const auto launchTwins = [&](const Template& projectile, float apart) {
        // The offsets are along world y, so the pair stays one above the other however the muzzle
        // is turned.
        launch(projectile, angle, {0, apart});
        launch(projectile, angle, {0, -apart});
    };

    const Template& projectile = rockets ? parts_.rocket : parts_.bullet3;
    if (wears(Vrell, 3))
        launchTwins(projectile, 0.06f);
    else
        launch(projectile, angle);

    Volley volley = lightShot(rockets, 0.75f);
    // The extra pair is fired only if two cartridges remain once the volley is paid for. With a
    // `zalp` of 1 that takes at least 3 in the magazine. The pair is of `bullet3` even when
    // rockets are loaded.
    if (Sposobnosti::sp2 == Sposobnosti::running && currentBK - zalp >= 2) {
        launchTwins(parts_.bullet3, 0.15f);
        volley.cartridges = zalp + 2;
    }
    // The ability's state is added as whole ticks, after the reload factor has been applied.
    volley.extraTicks = static_cast<float>(Sposobnosti::sp2);
    return volley;
}

CarShoot::Volley CarShoot::fireZize(bool rockets) {
    constexpr Vec2 pastTheBumper{0.7f, 0};
    parts_.spawner->setLocalPosition({0, 2.4f});
    const Template& projectile = rockets ? parts_.rocket : parts_.bullet4;
    // Two pairs make four projectiles, and paint 4 adds a third pair for six. The gun table's
    // volleys of 4 and 6 follow these counts, so change them together.
    launchPairs(projectile, {1.5f, 5}, pastTheBumper);
    if (wears(Zize, 4))
        launchPairs(projectile, {9}, pastTheBumper);
    return heavyShot(rockets);
}

CarShoot::Volley CarShoot::fireZuvudo(bool rockets) {
    launchOne(rockets, 2);
    return switchBarrel(lightShot(rockets), 0.55f);
}

CarShoot::Volley CarShoot::fireHotRod(bool rockets) {
    if (rockets) {
        launchFan(true);
    } else {
        launch(parts_.bullet2, -parts_.bullet.angle);
        launchPairs(parts_.bullet2, {7});
    }
    // The part swaps the pair at 3 degrees for three `bulletFire`, with or without rockets. The
    // cost stays at `zalp` either way.
    if (installed(Part::RodDragon))
        for (const float angle : {-95.f, -90.f, -85.f})
            launch(parts_.bulletFire, angle);
    else
        launchPairs(parts_.bullet2, {3});
    return heavyShot(rockets);
}

CarShoot::Volley CarShoot::fireCollector(bool rockets) {
    parts_.spawner->setLocalPosition({0, 3});
    Volley volley = heavyShot(rockets);
    // At an `sp2` of 1 the reload takes 0.65 of its usual time.
    volley.reloadFactor = 1 - 0.35f * static_cast<float>(Sposobnosti::sp2);
    if (collectorFiresFans()) {
        launchFan(rockets);
    } else if (rockets) {
        // For a volley of 5 the cost below comes to -3, and `shoot` subtracts that negative number
        // from the magazine.
        launch(parts_.rocket, scatter(2));
        // A lone rocket takes one cartridge and puts the rest of a volley into the magazine.
        volley.cartridges = 1 - (zalp - 1);
    } else {
        launch(parts_.bulletHeavy, scatter(1.5f));
    }
    return volley;
}

CarShoot::Volley CarShoot::fireTanker(bool rockets) {
    parts_.spawner->setLocalPosition({0, 5});
    const bool heavyGun = installed(Part::Kmz3);
    // Rockets and the heavy gun scatter by 2 degrees, the ordinary gun by 2.5.
    launchOne(rockets, rockets || heavyGun ? 2 : 2.5f);
    if (!rockets && heavyGun)
        return {.sound = parts_.shoot1, .reloadFactor = 1.5f};
    return lightShot(rockets, 0.7f);
}

// Neither the offset nor the angle is turned with the muzzle. A pattern that aims, such as
// `fireVrell`, has to pass the muzzle's angle itself.
void CarShoot::launch(const Template& projectile, float angle, Vec2 offset) const {
    spawn(projectile, parts_.spawner->position() + offset, angle);
}

void CarShoot::launchPairs(const Template& projectile, std::initializer_list<float> angles, Vec2 offset) const {
    // The list {7, 3} launches at 7, -7, 3 and -3. An angle of 0 would launch two projectiles on
    // the same line.
    for (const float angle : angles) {
        launch(projectile, angle, offset);
        launch(projectile, -angle, offset);
    }
}

void CarShoot::launchFan(bool rockets) const {
    const Template& projectile = rockets ? parts_.rocket : parts_.bullet2;
    launch(projectile, rockets ? 0 : -parts_.bullet.angle);
    launchPairs(projectile, {7, 3});
}

void CarShoot::launchOne(bool rockets, float spread) const {
    launch(rockets ? parts_.rocket : parts_.bullet, scatter(spread));
}

// The volume applies to bullets only; a rocket launch keeps the default of 1.
CarShoot::Volley CarShoot::lightShot(bool rockets, float volume) const {
    return rockets ? Volley{parts_.zapusk} : Volley{parts_.shoot1, volume};
}

CarShoot::Volley CarShoot::heavyShot(bool rockets) const {
    return {rockets ? parts_.zapusk : parts_.shoot2};
}

// Callers launch first, so the position set here serves the next volley.
CarShoot::Volley CarShoot::switchBarrel(Volley volley, float barrelOffset) {
    const float side = zaklinivatel ? 1 : -1;
    parts_.spawner->setLocalPosition({side * barrelOffset, 2.4f});
    zaklinivatel = !zaklinivatel;
    volley.soundShift = -0.1f * side;
    return volley;
}

// Called as part of a volley, so the target is chosen anew at each shot and `onLateFrame` keeps
// the marker on it in between.
void CarShoot::aim() {
    // Turning back to 0 first means that the gun fires straight ahead when no enemy is found.
    Object& muzzle = parts_.spawner->setAngle(0);
    const float arc = aimArc();
    if (arc == 0)
        return;
    // Straight ahead is -90, so an arc of 10 covers bearings from -100 to -80, out to 10 units.
    target = nearestEnemyIn({-90 - arc, -90 + arc, 10}, muzzle.position(), muzzle.position());
    parts_.marker->setActive(static_cast<bool>(target));
    if (target)
        pointAt(muzzle, *target);
}
