/*
 * Launches thrown traps and applies their effect to what is tagged "Enemy". Trap::onStart pushes
 * either kind off; a Spike or a Mine then acts on a trigger, uses itself up, and calls HPcolor
 * after lowering the enemy's HP.
 */
#include "race/hazards/traps.h"

#include "race/car/car.h"
#include "race/enemies/enemy_damage.h"
#include "race/race_sound.h"

using namespace engine;

void Trap::onStart() {
    launch.body->addForce({50 * Car::LEVELSPEED, 0});
    launch.body->addRelativeForce({0, random::real(launch.launchingMin, launch.launchingMax)});
}

void Spike::onTrigger(Object& other) {
    if (!other.hasTag("Enemy") || other.nameHas("Boss"))
        return;
    EnemyDamage& enemy = other.get<EnemyDamage>();
    // A car that is spinning already leaves the caltrop for the next one.
    if (enemy.shok > 1)
        return;
    playAtCamera(dzink, requireNamed("Main Camera"), 0.3f);
    object().destroy();
    enemy.HP -= 1;
    // This lifts shok over the limit tested above, so further caltrops stay on the road until it
    // has dropped to 1 or less.
    enemy.shok += 6;
    const float way = random::integer(1, 3) == 1 ? -1 : 1;
    // The torque grows with the mass, so that a heavy car is not spun less for its weight alone.
    enemy.En->addTorque(way * 20 * enemy.En->mass());
    enemy.En->addRelativeForce({0, -50});
    enemy.HPcolor();
}

void Mine::onTrigger(Object& other) {
    if (!other.hasTag("Enemy"))
        return;
    charge.blowUp(object());
    EnemyDamage& enemy = other.get<EnemyDamage>();
    // An HPMAX of 50 gives 200 / 50 + 5 = 9, and 27 for a boss.
    enemy.HP -= (200 / enemy.HPMAX + 5) * (other.nameHas("Boss") ? 3 : 1);
    enemy.HPcolor();
}
