/*
 * Carries a cylinder from its launch to its blast. The fuse, counted down by frame time, or a
 * collision with an "Enemy" leads to EXPLOSION, which sets off the charge and then takes health
 * from the enemies and the player in reach. A hostile cylinder has its own launch force, fuse,
 * damage and radius against the player.
 */
#include "race/hazards/ballon.h"

#include "profile/cars/cars.h"
#include "race/car/car.h"
#include "race/car/car_stats.h"
#include "race/enemies/enemy_damage.h"

using namespace engine;

namespace {

bool doubleCharge() {
    return profile::wears(carNumber::Rozedor, 7);
}

bool immuneToOwnBlasts() {
    return profile::wears(carNumber::Rozedor, 2);
}

/// 1 at the middle of a blast, and 0 from its edge on.
float falloff(float away, float radius) {
    return clamp01((radius - away) / radius);
}

} // namespace

void Ballon::onStart() {
    if (hostile())
        timer = 1;
    body->addForce({hostile() ? 50 * Car::LEVELSPEED : 130, 0});
    body->addTorque(static_cast<float>(random::integer(-8, 8)));
}

void Ballon::onFrame() {
    timer -= time::frame();
    if (timer <= 0)
        EXPLOSION();
}

void Ballon::onCollision(const Collision& collision) {
    if (collision.other.hasTag("Enemy"))
        EXPLOSION();
}

void Ballon::EXPLOSION() {
    // The fuse and a collision can both lead here, so a cylinder that is already doomed must not
    // deal its damage twice.
    if (object().doomed())
        return;
    charge.blowUp(object());
    for (Object* vehicle : findAllTagged("Enemy"))
        blastEnemy(*vehicle);
    blastPlayer();
}

void Ballon::blastEnemy(Object& vehicle) const {
    const Vec2 way = vehicle.position() - object().position();
    // At 3.5 from the blast with a maxdist of 7 the strength is 0.5: a plain enemy loses 15 of the
    // 30 and is pushed with 85.
    const float strength = falloff(way.length(), maxdist);
    if (strength == 0)
        return;
    const float own = (doubleCharge() ? 60.f : 30.f) * (vehicle.nameHas("Boss") ? 3 : 1);
    EnemyDamage& enemy = vehicle.get<EnemyDamage>();
    enemy.En->addForce(heading(way.angle()) * (170 * strength));
    enemy.HP -= (hostile() ? 25 : own) * strength;
    enemy.HPcolor();
}

void Ballon::blastPlayer() const {
    const Object* car = findNamed("Car");
    // The immunity covers the player's own cylinders, not a hostile one.
    if (!car || (!hostile() && immuneToOwnBlasts()))
        return;
    const float radius = hostile() ? 3.2f : doubleCharge() ? 6 : 3;
    // An own blast of radius 3 at a distance of 1.5 costs 10, or 7.5 in an armoured car.
    Car::currentHP -= falloff(distance(car->position(), object().position()), radius) * (armouredCar() ? 15 : 20);
}
