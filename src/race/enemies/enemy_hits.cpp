/*
 * Sorts whatever enters an enemy's trigger by the words in its name, and gives each kind of shot
 * its own damage, spin, stun, effect and sound. A plate, found as a child object, softens or
 * cancels bullets, rockets and shells, while flames and saws ignore it. Damage goes through hurt,
 * which also redraws the bar, and death is left to the next onFrame.
 */
#include "engine/core/random.h"
#include "race/enemies/enemy_damage.h"
#include "race/enemies/hit_effects.h"
#include "race/race_sound.h"

using namespace engine;

namespace {

/// What a bullet does to an enemy without a plate.
float bulletDamage(const Object& bullet) {
    // With 20 points and neither part installed, a plain bullet does 1.1, a gold one 1.2 and a
    // heavy one 1.1 + 4 + 0.4 = 5.5.
    const float points = damagePoints();
    float damage = plainBulletDamage();
    if (profile::installed(Part::IvBullets))
        damage += 0.05f;
    if (profile::installed(Part::Kmz3))
        damage += 1 + 0.0025f * points;
    if (bullet.nameHas("Gold"))
        damage += 0.1f;
    if (bullet.nameHas("Heavy"))
        damage += 4 + 0.02f * points;
    // Takes off exactly half of the plain damage, whatever the points; the bonuses for parts, gold
    // and heavy stay whole.
    if (bullet.nameHas("Turrel"))
        damage -= 0.5f + 0.0025f * points;
    return damage;
}

} // namespace

void EnemyDamage::onTrigger(Object& other) {
    // The first matching word decides, so the order of the tests matters. A boss skips enemy
    // shells here and the later tests still apply to them.
    if (other.nameHas("Bullet"))
        shielded() ? takeBulletOnPlate(other) : takeBullet(other);
    else if (other.nameHas("Rocket"))
        takeRocket(other);
    else if (other.nameHas("Shell") && !(kind_.boss && other.nameHas("Enemy")))
        takeShell(other);
    else if (other.nameHas("Fire"))
        takeFlame(other);
    else if (other.nameHas("EnemyBull") && !other.nameHas("dontdestroy"))
        other.destroy();
}

void EnemyDamage::onTriggerStay(Object& other) {
    if (other.hasTag("Saw"))
        hurt(0.2f);
}

bool EnemyDamage::shielded() const {
    // Looked up afresh for each hit, so protection ends as soon as the child is gone.
    return object().findChild("Block") != nullptr;
}

void EnemyDamage::takeBullet(Object& bullet) {
    const bool gold = bullet.nameHas("Gold");
    const bool heavy = bullet.nameHas("Heavy");
    jolt(1);
    // Comes on top of the first jolt. The two rolls are separate, so they may add up to 4 times
    // panik or partly cancel.
    if (heavy)
        jolt(3);
    // Overwrites the stun, so it also cuts a longer one down to 0.2 seconds.
    if (gold)
        shok = 0.2f;
    ring();
    showHit(gold ? sparks_Gold : sparks, object(), bullet, 0.2f);
    // Must come before the test below, which needs the HP left after this hit.
    hurt(bulletDamage(bullet));
    // Heavy rounds pass through a kill and can hit the next car.
    if (!heavy || HP > 0)
        bullet.destroy();
}

void EnemyDamage::takeBulletOnPlate(Object& bullet) {
    showHit(sparks, object(), bullet, 0);
    // Gold is tested first, so a bullet that is both gold and heavy does 0.5. With 40 points a
    // heavy one does 3.6, and a plain one does no harm.
    if (bullet.nameHas("Gold")) {
        hurt(0.5f);
    } else if (bullet.nameHas("Heavy")) {
        jolt(2);
        hurt(3 + 0.015f * damagePoints());
    } else {
        bullet.destroy();
    }
}

void EnemyDamage::takeRocket(Object& rocket) {
    playAtCamera(boom, *Cam);
    rocket.destroy();
    showHit(explite, object(), rocket, 0.5f);
    if (!shielded()) {
        jolt(5);
        shok = 3;
        hurt(5);
    }
    // This part gets through a plate. A bare boss takes 10 from such a rocket, a plated one 5.
    if (kind_.boss && rocket.nameHas("Zize"))
        hurt(5);
}

void EnemyDamage::takeShell(Object& shell) {
    // Anything lighter than this does not even slow a shell down.
    constexpr float stoppingHP = 17;
    const bool plate = shielded();
    // Judged on HP before the damage: at 17 the shell stops, at 16 it flies on.
    if (plate || HP >= stoppingHP)
        shell.destroy();
    playAtCamera(boom, *Cam);
    showHit(explite, object(), shell, 1.5f);
    jolt(plate ? 5 : 8);
    shok = plate ? 2 : 3;
    hurt(plate ? 20 : kind_.boss ? 75 : 25);
}

void EnemyDamage::takeFlame(Object& flame) {
    flame.destroy();
    jolt(0.1f);
    spawn(explite, object().position());
    shok = 2;
    hurt(0.7f);
}

void EnemyDamage::ring() {
    const int roll = random::integer(1, 4);
    if (roll == 3)
        playAtCamera(dzink2, *Cam, 0.5f);
    else
        playAtCamera(dzink1, *Cam, roll == 2 ? 0.25f : 0.2f);
}
