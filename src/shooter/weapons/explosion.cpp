/*
 * Puts a blast in an object's place and deals all its damage at once. `detonate` spawns the copy
 * and gives it the charge; `onStart` then sizes the picture and hurts enemies and hero by their
 * distance from the centre.
 */
#include "shooter/weapons/explosion.h"

#include "engine/core/scene.h"
#include "shooter/enemies/enemy.h"
#include "shooter/hero/player.h"
#include "shooter/tags.h"

using namespace engine;

namespace {

/// The picture grows by its own size for so much damage.
constexpr float damagePerScale = 10;
/// The share of its radius within which a blast hurts the hero.
constexpr float heartShare = 1.f / 3;

} // namespace

void Explosion::detonate(Object& source, const Template& blast, Charge charge) {
    if (charge.explosionRange <= 0)
        return;
    // `onStart` reads the charge, so this relies on the copy starting only after `spawn` has
    // returned.
    spawn(blast, source.position(), -source.angle()).get<Explosion>().charge_ = charge;
    source.destroy();
}

void Explosion::onStart() {
    explosionSprite->setLocalScale(charge_.damage / damagePerScale);
    hitEnemies();
    hitHero();
}

void Explosion::hitEnemies() const {
    for (const Object* victim : findAllTagged(tags::Enemy)) {
        const Vec2 away = victim->position() - object().position();
        // Falls evenly from 1 at the centre to 0 at the edge: 1 away in a range of 4 gives 0.75.
        const float strength = 1 - away.length() / charge_.explosionRange;
        if (strength <= 0)
            continue;
        Enemy& enemy = victim->get<Enemy>();
        enemy.Body->addForce(away.normalized() * (charge_.repulsion * strength));
        enemy.curHP -= charge_.damage * strength;
        enemy.HPcolor();
    }
}

void Explosion::hitHero() const {
    const Object* hero = findTagged(tags::Player);
    if (!hero)
        return;
    // At the very centre he takes a third of the damage; with a range of 6, nothing from 2 away.
    const float strength = heartShare - distance(hero->position(), object().position()) / charge_.explosionRange;
    if (strength > 0)
        Player::curHP -= charge_.damage * strength;
}
