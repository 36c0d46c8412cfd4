/*
 * Turns physical contact into lost health, for the enemy and in some cases for the player's car. A
 * first touch is charged in one lump, and lasting contact is charged again on each stay call at
 * lower rates. Both handlers end by redrawing the health bar, but neither handles death: onFrame
 * notices that HP has run out.
 */
#include "profile/cars/cars.h"
#include "race/car/car.h"
#include "race/car/car_stats.h"
#include "race/enemies/enemy_damage.h"
#include "race/hud/hp_bar.h"

using namespace engine;

namespace {

/// More than any ordinary car can take.
constexpr float fatalBlow = 100;

bool throughBlade(const Collision& collision) {
    return collision.otherCollider.object().nameHas("Blade");
}

float rammingStrength(const Collision& collision) {
    return Car::Taran * (throughBlade(collision) ? Car::destruction : 1);
}

} // namespace

void EnemyDamage::onCollision(const Collision& collision) {
    const Object& other = collision.other;
    // The tests are independent, so an object that matches several of them is charged for each.
    if (other.nameHas("Car"))
        crashIntoPlayer(collision);
    if (oneshoot && other.hasTag("Enemy"))
        HP -= fatalBlow;
    if (other.nameHas("Taran"))
        HP -= 5;
    if (other.nameHas("Road"))
        HP -= kind_.police ? 1.6f : 3.2f;
    if (other.nameHas("Boss"))
        HP -= fatalBlow;
    HPcolor();
}

void EnemyDamage::onCollisionStay(const Collision& collision) {
    if (collision.other.nameHas("Car")) {
        HP -= rammingStrength(collision);
        if (kind_.swerver || kind_.boss)
            HPBar::damagetime = hurtPlayer(collision, 0.1f);
    }
    if (collision.other.nameHas("Road"))
        HP -= 0.3f;
    HPcolor();
}

void EnemyDamage::crashIntoPlayer(const Collision& collision) {
    if (oneshoot) {
        HP -= fatalBlow;
    } else {
        const float strength = rammingStrength(collision);
        HP -= 6 * strength;
        // Sets the stun and does not add to it. With a strength of 1 the enemy loses 6 HP and is
        // stunned for 4 seconds.
        shok = 4 * strength;
    }

    // A light car that is level with the player, or behind, is knocked aside.
    const Vec2 offset = object().position() - collision.other.position();
    // The push goes to the side the enemy is already on, away from the player. An offset of
    // exactly 0 has no side, so nothing happens.
    if (kind_.light && offset.x < 0.2f && offset.y != 0)
        steer(offset.y > 0 ? 1 : -1, 3, 5);

    if (kind_.swerver || kind_.boss)
        hurtPlayer(collision, 1);
}

float EnemyDamage::hurtPlayer(const Collision& collision, float share) const {
    const bool blade = throughBlade(collision);
    // With taran 10, a share of 0.1 and a reinforced car, a touch without the blade costs 0.7.
    const float damage = (blade ? Car::absorption : 1) * taran * share * (reinforcedCar() ? 0.7f : 1);
    Car::currentHP -= damage;
    if (profile::installed(Part::HornRegen) || (blade && drivingTruck()))
        Car::meleeRegen += damage * Car::meleeRegenCoef;
    return damage;
}
