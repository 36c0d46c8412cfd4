/*
 * Runs the hero: input becomes forces on his body, timers and hits change his health, and touched
 * items go to takePickup. Most of his state is static, which lets PlayerAIM and HurtSigns read it
 * without a reference to him. In a frame the bonuses come first, because they set the speed that
 * the keys' push uses. The joystick is read in the frame too, but its direction is kept and pushes
 * in the physics step.
 */
#include "shooter/hero/player.h"

#include "engine/engine.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/hero/pickups.h"
#include "shooter/hero/player_aim.h"
#include "shooter/hud/joystick.h"
#include "shooter/tags.h"
#include "shooter/weapons/player_shooting.h"
#include "shooter/wounds.h"

#include <algorithm>

using namespace engine;

namespace {

struct Start {
    const char* arena;
    Vec2 position;
};

constexpr auto starts = std::to_array<Start>({
    {arenaName::Razudu, {1.6f, -3}},
    {arenaName::Rozedor, {0, -3}},
    {arenaName::Zeziz, {-1.6f, -3}},
    {arenaName::Vrell, {0, -3}},
    {arenaName::Zize, {1, -3}},
    {arenaName::Zuvudo, {-1.9f, -3.3f}},
});

struct WalkKey {
    Key key;
    Vec2 way;
    float angle;
};

constexpr auto walkKeys = std::to_array<WalkKey>({
    {Key::W, {0, 1}, 0},
    {Key::S, {0, -1}, 180},
    {Key::A, {-1, 0}, 90},
    {Key::D, {1, 0}, -90},
});

/// Keys push in every frame, not in every physics step, so their push is given by the second.
constexpr float keyPushesPerSecond = 70;
constexpr float energyBoost = 1.25f;
constexpr float burdenPerWeight = 0.1f;
constexpr float rifleDamage = 3;

/// How far off an exit the arrow points it out. Where exits are always open, it would nag from the first step.
constexpr float arrowReach = 100;
constexpr float freeRoamArrowReach = 4;

// Weight slows him by division, so the force never reaches zero: a speed of 2.5 with a weight of 5
// gives 2.5 / 1.5, about 1.67.
float runningForce() {
    return Player::curspeed / (1 + burdenPerWeight * PlayerShooting::weight);
}

const Object* exitInReach(Vec2 from) {
    // Shrinks to each nearer exit found, so the last one kept is the nearest. With exits at 30, 12
    // and 20, the third fails against 12. An exit beyond the first reach is never taken.
    float reach = ShooterFinish::freeRoam() ? freeRoamArrowReach : arrowReach;
    const Object* nearest = nullptr;
    for (const Object* exit : findAllTagged(tags::Finish)) {
        if (const float way = distance(from, exit->position()); way < reach) {
            reach = way;
            nearest = exit;
        }
    }
    return nearest;
}

} // namespace

void Player::onWake() {
    curHP = HP;
    audio = object().get<SoundSource>();
    screen::setOrientation(Orientation::Landscape);
    Move_Arrow = requireNamed("Arrow UI");
    // On the range, as in an arena without a row in the table, he stays where the scene put him.
    if (scene::name() == sceneName::Range)
        return;
    for (const Start& start : starts)
        if (LevelInfo::arena == start.arena)
            object().setLocalPosition(start.position);
}

void Player::onFrame() {
    go = false;
    Player_Pos = object().position();
    runBonuses();
    regenerate();
    // Comes after the healing, which may overshoot the maximum by part of a frame's share.
    curHP = std::min(curHP, HP);
    if (curHP <= 0)
        Death();
    // Keys go first: the joystick only adds to `go`, and its angle replaces theirs when both are
    // used.
    readKeys();
    readJoystick();
    // While animTime runs, the animation is left alone. With a target he holds "Stay" even on the
    // move.
    if (PlayerShooting::animTime <= 0)
        setup_.anim->play(go && !PlayerAIM::HasTarget ? "GoVno" : "Stay");
}

void Player::onStep() {
    // Normalized, so a slight tilt pushes as hard as a full one.
    if (!direction.isZero())
        setup_.Body->addForce(direction.normalized() * runningForce());
}

void Player::onLateFrame() {
    Move_Arrow->setAngle(Move_Angle);
    pointAtExit();
}

void Player::onTrigger(Object& other) {
    if (other.hasTag(tags::EnBul))
        takeBullet(other);
    else if (other.hasTag(tags::Bonus) || other.hasTag(tags::Loot))
        collect(other);
    else if (other.hasTag(tags::Trigger))
        other.destroy();
}

void Player::onCollision(const Collision& collision) {
    if (collision.other.hasTag(tags::Box))
        collect(collision.other);
}

void Player::Death() {
    // onFrame calls this in every frame without health, so a level that is no longer being played
    // must be left as it is.
    if (!LevelInfo::playing())
        return;
    prefs::writeInt("money", MainMenu::money);
    LevelInfo::LevelStatus = status::Lost;
    time::setScale(0);
}

void Player::runBonuses() const {
    // The clocks run on below zero, which costs a later bonus nothing, because it sets them
    // afresh.
    bonusEnergy -= time::frame();
    bonusAiming -= time::frame();
    curspeed = bonusEnergy > 0 ? speed * energyBoost : speed;
    setup_.bonusEnergyIndicate->setActive(bonusEnergy > 0);
    setup_.bonusAimingIndicate->setActive(bonusAiming > 0);
}

void Player::regenerate() const {
    // A running delay stops the healing but keeps the queue. At 3 points a second, 30 queued
    // points take 10 seconds.
    if (healHP > 0 && delayTimer <= 0 && curHP < HP) {
        const float healed = setup_.regen * time::frame();
        curHP += healed;
        healHP -= healed;
    } else if (delayTimer > 0) {
        delayTimer -= time::frame();
    }
}

void Player::readKeys() const {
    for (const WalkKey& walk : walkKeys) {
        if (!input::held(walk.key))
            continue;
        // The pushes of several held keys add up, while the angle is that of the last held row: W
        // with D gives -90.
        setup_.Body->addForce(walk.way * (keyPushesPerSecond * time::frame() * runningForce()));
        Move_Angle = walk.angle;
        go = true;
    }
}

void Player::readJoystick() {
    const std::optional<Vec2> tilt = joystick::tilt();
    // Tests whether there is a touch, not how far it tilts: a thumb on the very centre counts as
    // moving but leaves the angle alone.
    go = go || tilt;
    direction = tilt.value_or(Vec2{});
    if (!direction.isZero())
        Move_Angle = wrapAngle(direction.bearing());
}

void Player::pointAtExit() const {
    const bool open = ShooterFinish::remainingKills <= 0 && LevelInfo::playing();
    const Object* exit = open ? exitInReach(object().position()) : nullptr;
    // The arrow is hidden by its scale, so its angle needs setting only when there is an exit.
    setup_.Finish_Arrow->setLocalScale(exit ? 1.f : 0.f);
    if (exit)
        setup_.Finish_Arrow->setAngle((exit->position() - object().position()).bearing());
}

void Player::takeBullet(Object& bullet) const {
    wounds::spray(setup_.BloodParticle, bullet);
    // Other bullets only draw blood here; this code neither removes them nor takes health for
    // them.
    if (!bullet.nameHas("EnBul 1"))
        return;
    bullet.destroy();
    wounds::stain(setup_.Blood1, bullet);
    curHP -= rifleDamage;
}

void Player::collect(Object& item) const {
    // What he has no use for stays in the scene, to be taken later.
    if (!takePickup(item))
        return;
    spawn(setup_.pickupGlint, item.position());
    item.destroy();
    audio->playOnce(setup_.bonus, 0.5f * MainMenu::sound);
}
