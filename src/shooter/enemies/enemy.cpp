/*
 * Runs one enemy from sight to death. Each frame it bleeds, dies if its health is gone, looks for
 * the hero, and failing that looks for a neighbour to follow. Those steps only set the facing and
 * the flags hit, follow and follow2; onStep turns them into a push along the facing. Shots and
 * bites only lower curHP, and death waits for the next frame.
 */
#include "shooter/enemies/enemy.h"

#include "engine/engine.h"
#include "profile/daily_tasks.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/hero/player.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "shooter/weapons/shooter_bullet.h"
#include "shooter/wounds.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float sightRange = 5;
constexpr float herdRange = 3;
/// No one on foot reaches further than this from his own centre.
constexpr float widestBody = 0.25f;
constexpr float arrivalDistance = 0.1f;
/// What a bite costs both sides, in every physics step.
constexpr float biteDamage = 0.5f;
constexpr float heavyHit = 20;
// A shot of 20 damage with a bleeding factor of 1 adds 2, so one such hit is too little to cost
// health.
constexpr float bleedingPerDamage = 0.1f;
constexpr float herdSearchSeconds = 1;

/// Drops in a hundred kills.
constexpr int ammoChance = 10;
constexpr int bandageChance = 4;
constexpr int moneyChance = 6;

void payForKill(int reward) {
    profile::addMoney(reward);
    profile::raise(LevelInfo::progressZombieKills, "progressZombieKills");
    DailyTasks::countKill();
    // The two records below belong to the locations only.
    if (LevelInfo::levelSet != setNumber::Locations)
        return;
    if (LevelInfo::level == 1)
        profile::raise(LevelInfo::Shooter1Record, "Shooter1Record");
    else if (LevelInfo::level == 2)
        profile::raise(LevelInfo::Shooter2Record, "Shooter2Record");
}

// Also takes walls from a ray: they have no Enemy and count as not seeing.
bool seesHero(const Object& object) {
    const Enemy* enemy = object.find<Enemy>();
    return enemy && enemy->seePlayer == 1;
}

} // namespace

// Members are set in the order of their declaration: Body is read before parts is moved away, and
// curMagazine after rifle_ is filled.
Enemy::Enemy(Stats stats, Parts parts, std::optional<Rifle> rifle)
    : HP(stats.HP), Speed(stats.Speed), reward(stats.reward), rifleman(rifle.has_value()), Body(parts.Body),
      curHP(stats.HP), parts_(std::move(parts)), rifle_(std::move(rifle).value_or(Rifle{})),
      curMagazine(rifle_.Magazine) {}

void Enemy::onStart() {
    // Used only by fire, so a rifleman needs a SoundSource on his object.
    audio = object().find<SoundSource>();
}

void Enemy::onFrame() {
    follow2Timer -= time::frame();
    if (rifleman)
        tendRifle();
    bleed();
    if (curHP <= 0) {
        Death();
        return;
    }
    // Comes before look, which sets follow again at once if the hero is in view.
    if (distance(object().position(), TargetLastPos) < arrivalDistance)
        follow = follow2 = false;
    look();
    if (!follow && follow2Timer < 0)
        joinHerd();
}

void Enemy::tendRifle() {
    curRateOfFire -= time::frame();
    curReload -= time::frame();
    // The magazine is refilled only when empty and only after the reload has run out.
    if (curReload <= 0 && curMagazine <= 0)
        curMagazine = rifle_.Magazine;
}

void Enemy::bleed() {
    // Bleeding fades by 1 a second and hurts only above 5. From the full 10 that lasts five
    // seconds and costs about 37 hit points.
    Bleeding = Bleeding > 0 ? Bleeding - time::frame() : 0;
    const bool hard = Bleeding > 0.5f * maxBleeding;
    parts_.BleedMarker->setActive(hard);
    if (hard) {
        curHP -= Bleeding * time::frame();
        HPcolor();
    }
}

void Enemy::look() {
    const Vec2 toHero = Player::Player_Pos - object().position();
    hit = false;
    // Rays are most of what a horde costs, so none is cast in vain, or much further than the hero.
    const float away = toHero.length();
    if (!follow && away > sightRange + widestBody)
        return;
    // With the hero 2 away the ray is 2.25 long. An enemy already following casts at any distance,
    // but no further than 5.
    const float reach = std::min(away + widestBody, sightRange);
    const auto seen = physics::castRay(object().position(), toHero, reach, layers::wallsAndHero);
    if (!seen)
        return;

    hit = seen->object->hasTag(tags::Player);
    // When the ray meets nothing, or both stand on the same point, the facing and the last known
    // position stay as they were.
    if (hit && face(seen->object->position())) {
        TargetLastPos = seen->object->position();
        follow = true;
        seePlayer = 1;
        if (rifleman && curRateOfFire <= 0 && curMagazine >= 1)
            fire();
    } else if (!hit && follow) {
        face(TargetLastPos);
        seePlayer = 0;
    }
}

void Enemy::fire() {
    audio->playOnce(rifle_.shoot, MainMenu::sound);
    spawn(rifle_.bullet, rifle_.ShootPoint->position(), object().angle() + static_cast<float>(random::integer(-2, 2)));
    curRateOfFire = rifle_.RateOfFire;
    if (--curMagazine <= 0)
        curReload = rifle_.Reload;
}

void Enemy::joinHerd() {
    // Set before the search, so that a fruitless one also waits a second for the next.
    follow2Timer = herdSearchSeconds;
    if (const Object* Target = findHerdLeader()) {
        if (face(Target->position())) {
            TargetLastPos = Target->position();
            follow2 = true;
        }
    } else if (follow2) {
        face(TargetLastPos);
    }
}

Object* Enemy::findHerdLeader() const {
    const Vec2 here = object().position();
    std::vector<std::pair<float, Object*>> neighbours;
    bool anyoneSees = false;
    for (Object* other : findAllTagged(tags::Enemy)) {
        const float away = distance(here, other->position());
        if (other == &object() || away >= herdRange + widestBody)
            continue;
        // Reaches a little beyond herdRange, because a body whose centre lies outside it can still
        // be the first one the ray meets.
        anyoneSees = anyoneSees || seesHero(*other);
        if (away < herdRange)
            neighbours.emplace_back(away, other);
    }
    // Spares the sorting and the rays when nobody near sees the hero.
    if (!anyoneSees)
        return nullptr;

    std::ranges::stable_sort(neighbours, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [away, other] : neighbours) {
        // The first hit is this enemy itself, and nothing beyond the neighbour can come second.
        const auto hits = physics::castRayAll(here, other->position() - here, away, layers::wallsAndEnemies);
        if (hits.size() >= 2 && seesHero(*hits[1].object))
            return other;
    }
    return nullptr;
}

bool Enemy::face(Vec2 point) {
    const Vec2 towards = point - object().position();
    if (towards.isZero())
        return false;
    object().setAngle(towards.angle());
    return true;
}

void Enemy::onStep() {
    // Seeing the hero gives 1 + 0.7 = 1.7, following alone 0.7. With Speed 100 and half the health
    // left, 1.7 becomes a force of 85.
    const float effort = (hit ? sightEffort : 0) + (follow || follow2 ? followEffort : 0);
    if (effort == 0)
        return;
    const float way = rifle_.retreat && curReload > 0 ? -1.f : 1.f;
    Body->addRelativeForce({way * effort * Speed * curHP / HP, 0});
}

void Enemy::onTrigger(Object& other) {
    if (!other.hasTag(tags::Bullet))
        return;
    auto& shot = other.get<ShooterBullet>();
    // Explosive shots are left alone here: no damage, no stain, no push.
    if (shot.explosionRange != 0)
        return;

    wounds::spray(parts_.BloodParticle, other);
    // A shot of 80 against 70 hit points flies on with 10; one of exactly 70 is used up.
    if (curHP >= shot.damage) {
        other.destroy();
        curHP -= shot.damage;
        Bleeding = std::min(Bleeding + shot.damage * bleedingPerDamage * shot.bleeding, maxBleeding);
    } else {
        // The shot flies on with what is left of it. A body that a blast took below 0 must not feed it.
        shot.damage -= std::max(curHP, 0.f);
        curHP = 0;
    }
    wounds::stain(shot.damage < heavyHit ? parts_.Blood1 : parts_.Blood2, other);
    Body->addForce(other.right() * shot.repulsion);
    HPcolor();
}

void Enemy::onCollisionStay(const Collision& collision) {
    if (!collision.other.hasTag(tags::Player))
        return;
    Player::curHP -= biteDamage;
    Player::delayTimer = Player::delay;
    curHP -= biteDamage;
    HPcolor();
}

void Enemy::HPcolor() {
    // Both formulas give yellow, {1, 1, 0, 0.5}, at one half, so the colour does not jump. A
    // quarter gives {1, 0.5, 0, 0.75}.
    const float share = curHP / HP;
    parts_.HPMarker->color = share > 0.5f ? Color{2 - 2 * share, 1, 0, 1 - share} : Color{1, 2 * share, 0, 1 - share};
}

void Enemy::Death() {
    object().destroy();
    spawn(parts_.BloodDead, object().position(), object().angle());
    // The range pays nothing and drops nothing, but its kills are still counted below.
    if (scene::name() != sceneName::Range) {
        payForKill(reward);
        Loot();
    }
    ++ShooterFinish::currentKills;
}

void Enemy::Loot() {
    // The chances are stacked: below 10 ammo, 10 to 13 a bandage, 14 to 19 money, from 20 nothing.
    const int roll = random::integer(0, 100);
    if (roll < ammoChance)
        spawn(parts_.BonusAmmo, object().position());
    else if (roll < ammoChance + bandageChance)
        spawn(parts_.BonusHP, object().position());
    else if (roll < ammoChance + bandageChance + moneyChance)
        spawn(parts_.BonusMoney, object().position());
}
