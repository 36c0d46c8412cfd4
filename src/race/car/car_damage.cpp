// What hits the car, and the two ways in which that ends a stage.

#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "race/car/car.h"
#include "race/car/car_stats.h"
#include "race/enemies/kill_rewards.h"
#include "race/enemies/level_gameplay.h"
#include "race/hud/hp_bar.h"
#include "race/race_sound.h"

using namespace engine;

namespace {

// One kind of shot, known by a word in the object's name. The sound is a pointer to a member, so
// the table can be constant while each car brings its own clips; null means silent.
struct Shot {
    std::string_view word;
    float damage;
    float armouredDamage;
    /// Seconds.
    float flash;
    Clip Car::Parts::*sound;
};

// Armour takes a quarter off, as in 40 to 30, except for fire, which costs 1 either way.
constexpr auto shots = std::to_array<Shot>({
    {"EnemyBull", 4, 3, 0.08f, &Car::Parts::dzink},
    {"EnemyShell", 40, 30, 0.5f, &Car::Parts::dzink},
    {"EnemyRock", 20, 15, 0.15f, &Car::Parts::boom},
    {"EnemyFire", 1, 1, 0.08f, nullptr},
});

/// What the verge takes in each step, and the hit points below which it stops.
constexpr float vergeWear = 0.06f, vergeMercy = 6;
/// In the endless challenge it takes this as well, and so can finish a car off.
constexpr float challengeVergeWear = 0.05f;

float barrelDamage() {
    return armouredCar() ? 11 : 15;
}

// The first match decides: a reinforced car takes 17 whether or not the bumper is fitted.
float ramDamage() {
    if (reinforcedCar())
        return 17;
    return profile::installed(Part::RodBumper) ? 12.5f : 25;
}

/// A truck gets back a share of what it takes on its blade.
void takeBlow(float damage, bool onBlade) {
    // The damage arrives already scaled by the blade. A barrel of 15 at an absorption of 0.5 costs
    // 7.5, and a coefficient of 0.2 then adds 1.5 to meleeRegen.
    Car::currentHP -= damage;
    if (onBlade && drivingTruck())
        Car::meleeRegen += damage * Car::meleeRegenCoef;
}

} // namespace

void Car::onTrigger(Object& other) {
    for (const Shot& shot : shots) {
        if (!other.nameHas(shot.word))
            continue;
        currentHP -= armouredCar() ? shot.armouredDamage : shot.damage;
        HPBar::damagetime = shot.flash;
        other.destroy();
        if (shot.sound)
            playAtCamera(parts_.*shot.sound, *Cam);
        spawn(parts_.hit, other.position(), -object().angle());
    }
    // The sound and the removal depend on winStage returning true, so a refused win leaves the
    // finish in place.
    if (other.nameHas("Finish") && LevelInfo::winStage()) {
        playAtCamera(parts_.finishsound, *Cam);
        other.destroy();
    }
}

void Car::onTriggerStay(Object& other) {
    if (!other.nameHas("Dangerzone"))
        return;
    // This wear stops once the car is under 6 points. The challenge's wear below has no such
    // floor; together they take 0.11 a step.
    if (currentHP >= vergeMercy)
        currentHP -= vergeWear;
    if (LevelGameplay::endlessChallenge())
        currentHP -= challengeVergeWear;
    // Pushes the car back towards the middle of the road at y 0. At exactly 0 there is no side to
    // push from, and copysign would still pick one.
    if (const float y = object().y(); y != 0)
        parts_.Player->addForce({0, -std::copysign(10 * parts_.Player->mass(), y)});
    HPBar::damagetime = 0.05f;
}

void Car::onCollision(const Collision& collision) {
    // The car's own collider decides this, so the same obstacle costs less on the blade than on
    // the bodywork.
    const bool onBlade = collision.ownCollider.object().nameHas("Blade");
    const float factor = onBlade ? absorption : 1;
    Object& other = collision.other;

    scrape(collision);
    if (other.nameHas("Barrel")) {
        const float damage = factor * barrelDamage();
        takeBlow(damage, onBlade);
        // The flash follows the damage: 15 points give 0.15 seconds.
        HPBar::damagetime = damage * 0.01f;
        other.destroy();
        playAtCamera(parts_.boom, *Cam);
        spawn(parts_.exp, other.position(), -object().angle());
    }
    if (other.nameHas("Taran")) {
        takeBlow(factor * ramDamage(), onBlade);
        HPBar::damagetime = factor * 0.2f;
    }
}

void Car::onCollisionStay(const Collision& collision) {
    scrape(collision);
}

// Runs on first contact and again while it lasts, with a sound and a spark for each contact point.
void Car::scrape(const Collision& collision) const {
    if (!collision.other.hasTag("Enemy"))
        return;
    for (const Vec2 point : collision.points) {
        playAtCamera(parts_.stolk, *Cam);
        spawn(parts_.hit, point);
    }
}

void Car::Dead() {
    // The check on playing keeps a stage that is already over from being lost as well.
    if (currentHP > 0 || !LevelInfo::playing())
        return;
    LevelInfo::LevelStatus = status::Lost;
    blowUp(parts_.exp);
    playAtCamera(parts_.boom, *Cam);
    time::setScale(0);
    if (LevelGameplay::endlessChallenge())
        payForChallenge(LevelGameplay::SurvivalHard);
}

void Car::blowUp(const Template& blast) const {
    spawn(blast, object().position() + Vec2{0.5f, 0});
}
