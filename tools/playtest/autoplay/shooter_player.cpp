/*
 * Plays a stage on foot with three fingers: one on the stick, one on the trigger and one that taps
 * buttons. A plan made every 0.15 s picks a waypoint for leaving, collecting or hunting, and each
 * frame's reactions to enemies and bullets can override it. The outcome is an `Intent`, which is
 * then turned into touches. All the timers are compared with `seconds_`, which adds up unscaled
 * frame time.
 */
#include "playtest/autoplay/shooter_player.h"

#include "engine/engine.h"
#include "profile/main_menu.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/hero/player.h"
#include "shooter/hero/player_aim.h"
#include "shooter/hud/zones.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "shooter/weapons/player_shooting.h"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr float planSeconds = 0.15f;
/// About as fast as a thumb taps.
constexpr float tapSeconds = 0.2f;
constexpr float tooClose = 1.2f;
constexpr float firingRange = 2.1f;
/// How long it stays where there is no kill target.
constexpr float visitSeconds = 90;

constexpr int pistol = 1, mainGun = 2, heavyGun = 3;

// Only walls block the view; an enemy behind an obstacle still counts as seen.
bool inSight(Vec2 from, Vec2 to) {
    return !physics::castRay(from, to - from, distance(from, to), 1u << layers::walls);
}

std::vector<Vec2> enemiesInSight(Vec2 hero, float range) {
    std::vector<Vec2> found;
    for (const Object* enemy : findAllTagged(tags::Enemy))
        if (distance(hero, enemy->position()) < range && inSight(hero, enemy->position()))
            found.push_back(enemy->position());
    return found;
}

/// The way out of the path of a bullet that is about to hit him, or zero.
Vec2 sidestep(Vec2 hero, const WalkGrid& grid) {
    for (const Object* bullet : findAllTagged(tags::EnBul)) {
        // The offset is split along the bullet's own axes. For a bullet at (0, 0) pointing along
        // +x and a hero at (1, 0.05), `ahead` is 1 and `aside` 0.05. He then moves towards +y, the
        // side he is already on, as that is the shorter way out, unless the ground there is
        // blocked.
        const Vec2 offset = hero - bullet->position();
        const float ahead = dot(offset, bullet->right());
        const float aside = dot(offset, bullet->up());
        if (ahead < 0 || ahead > firingRange || std::abs(aside) > 1.5f * Player::radius)
            continue;
        const Vec2 way = aside > 0 ? bullet->up() : -bullet->up();
        return grid.free(hero + way * 0.25f) ? way : -way;
    }
    return {};
}

bool dry(int slot) {
    return PlayerShooting::slot(slot).curMagazine + PlayerShooting::slot(slot).curAmmo <= 0;
}

/// The main gun, but the pistol rather than a reload with the enemy upon him.
int bestSlot(bool pressed) {
    // The heavy gun is drawn only when both others are dry. With all three dry it settles on the
    // pistol.
    if (dry(mainGun))
        return dry(pistol) && !dry(heavyGun) ? heavyGun : pistol;
    const bool caughtEmpty = pressed && PlayerShooting::curGunMagazine == 0;
    // Once drawn, the pistol stays out while there is a target, even if the enemy is no longer
    // close. Otherwise the next tap could bring the main gun back in mid-fight.
    const bool keepPistol = PlayerShooting::CURGUN == pistol && PlayerAIM::HasTarget;
    return (caughtEmpty || keepPistol) && !dry(pistol) ? pistol : mainGun;
}

bool wanted(const Object& item) {
    const auto low = [](int slot) {
        return PlayerShooting::slot(slot).curAmmo < PlayerShooting::slot(slot).Ammo * 0.6;
    };
    // A pack is left alone if it would heal him to 80% or more. With 100 full and 30 healed, he
    // takes it at 40 but not at 55.
    if (item.nameHas("HP"))
        return Player::curHP + Player::healHP < 0.8f * Player::HP;
    if (item.nameHas("Ammo"))
        return low(item.nameHas("Pistol") ? pistol : item.nameHas("Super") ? heavyGun : mainGun);
    if (item.nameHas("Mine"))
        return PlayerShooting::curmines < PlayerShooting::mines;
    // Anything that none of the names above match is wanted too.
    return !item.nameHas("Turret") || !PlayerShooting::turret;
}

// A finger already down is moved, not pressed again, and one already up is left alone.
void setFinger(Controls& controls, int id, bool down, Vec2 position) {
    if (down && controls.fingerIsDown(id))
        controls.fingerMove(id, position);
    else if (down)
        controls.fingerDown(id, position);
    else if (controls.fingerIsDown(id))
        controls.fingerUp(id);
}

} // namespace

void ShooterPlayer::noticeItems() {
    // Items that are gone have to be dropped here, because `wayToItem` dereferences the rest
    // unchecked.
    std::erase_if(seenItems_, [](const Ref<Object>& item) { return !item; });
    constexpr Bounds screenAndMargin{{-0.05f, -0.05f}, {1.05f, 1.05f}};
    for (std::string_view tag : {tags::Bonus, tags::Loot, tags::Box})
        for (Object* item : findAllTagged(tag))
            if (screenAndMargin.contains(Camera::current()->worldToScreen(item->position())) &&
                std::ranges::find(seenItems_, Ref<Object>(item)) == seenItems_.end())
                seenItems_.emplace_back(item);
}

std::optional<Vec2> ShooterPlayer::wayToItem(float within) const {
    std::optional<Vec2> way;
    for (const Ref<Object>& item : seenItems_) {
        // `within` starts as the longest walk allowed and shrinks to the best route so far, so the
        // nearest wanted item wins. Distance is walked, not straight.
        const auto route =
            wanted(*item) ? grid_.routeTo(item->position(), item->hasTag(tags::Box) ? 0.5f : 0.15f) : std::nullopt;
        if (route && route->length < within) {
            within = route->length;
            way = route->next;
        }
    }
    return way;
}

std::optional<Vec2> ShooterPlayer::wayToNearest(std::string_view tag, float stopShort) const {
    std::optional<WalkGrid::Route> best;
    for (const Object* goal : findAllTagged(tag))
        if (const auto route = grid_.routeTo(goal->position(), 0.3f); route && (!best || route->length < best->length))
            best = route;
    // With the goal nearer than `stopShort` there is no waypoint, and he stays where he is.
    if (!best || best->length < stopShort)
        return {};
    return best->next;
}

bool ShooterPlayer::wantsToLeave() const {
    if (!ShooterFinish::freeRoam())
        return ShooterFinish::remainingKills <= 0;
    // The heavy gun's ammunition does not keep him in the stage.
    return seconds_ > visitSeconds || Player::curHP < 0.4f * Player::HP || (dry(pistol) && dry(mainGun));
}

void ShooterPlayer::plan(Vec2 hero) {
    noticeItems();
    // Every route below is read from this flood, so it has to come before them.
    grid_.floodFrom(hero);
    hunting_ = false;
    if (wantsToLeave()) {
        waypoint_ = wayToNearest(tags::Finish);
        // He was already standing in the exit when it opened, and has to walk in afresh.
        if (seconds_ > stepOutUntil_ && distance(hero, findTagged(tags::Finish)->position()) < 0.15f)
            stepOutUntil_ = seconds_ + 0.6f;
        return;
    }
    const bool needy = dry(mainGun) || Player::curHP + Player::healHP < 0.5f * Player::HP;
    // A detour is kept to 0.8 while he has a target, however needy he is.
    waypoint_ = wayToItem(PlayerAIM::HasTarget ? 0.8f : needy ? 12.f : 3.f);
    if (waypoint_)
        return;
    // This also holds when the waypoint falls back to the exit, so he stops to shoot on that way
    // too. Outside free roam he waits 0.6 short of it.
    hunting_ = true;
    waypoint_ = wayToNearest(tags::Enemy);
    // Those still to come will show themselves on the way to the exit.
    if (!waypoint_)
        waypoint_ = wayToNearest(tags::Finish, ShooterFinish::freeRoam() ? 0 : 0.6f);
}

/// The direction that leads furthest from the threats and into open ground.
Vec2 ShooterPlayer::escape(Vec2 hero, const std::vector<Vec2>& threats) const {
    constexpr float horizon = 1.6f;
    Vec2 best;
    float bestScore = -1e9f;
    for (float angle = 0; angle < 360; angle += 15) {
        const Vec2 way = heading(angle);
        float room = 0.1f;
        while (room < horizon && grid_.free(hero + way * (room + 0.1f)))
            room += 0.1f;
        // The share of `lastWalk_` keeps him from wavering between two directions that are about
        // equally good.
        float score = 1.5f * room + 0.3f * dot(way, lastWalk_);
        // Each direction is judged a short and a longer way along, but no further than the open
        // ground reaches. A threat 0.9 from such a point costs 0.6, and one 0.4 from it costs 2.4.
        for (Vec2 threat : threats)
            for (float ahead : {0.3f, 0.8f})
                score -= 0.6f / std::pow(0.1f + distance(hero + way * std::min(ahead, room), threat), 2.f);
        // If no direction has enough room, the result stays zero and he stands.
        if (room > 0.25f && score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    return best;
}

// To be called once a frame, since it moves the clock on.
ShooterPlayer::Intent ShooterPlayer::decide() {
    const Vec2 hero = findTagged(tags::Player)->position();
    seconds_ += time::unscaledFrame();
    if (seconds_ >= nextPlan_) {
        nextPlan_ = seconds_ + planSeconds;
        plan(hero);
    }

    const std::vector<Vec2> threats = enemiesInSight(hero, firingRange);
    const bool pressed = std::ranges::any_of(threats, [&](Vec2 threat) { return distance(hero, threat) < tooClose; });
    const bool engaged = !threats.empty() && PlayerAIM::HasTarget;

    Intent intent;
    // The first case that applies decides. Without threats, `escape` simply looks for open ground,
    // which takes him out of the exit so that he can walk back in.
    if (pressed)
        intent.walk = escape(hero, threats);
    else if (const Vec2 dodge = sidestep(hero, grid_); !dodge.isZero())
        intent.walk = dodge;
    else if (seconds_ < stepOutUntil_)
        intent.walk = escape(hero, {});
    else if (waypoint_ && !(hunting_ && engaged))
        intent.walk = (*waypoint_ - hero).normalized();
    lastWalk_ = intent.walk;
    // When `BurstFire` is not 0, the trigger is down for the first half of each 0.2 s: down at
    // 1.05 s, up at 1.15 s.
    intent.fire = engaged && (PlayerShooting::BurstFire == 0 || std::fmod(seconds_, tapSeconds) < tapSeconds / 2);

    // Between taps the intent asks for no button, which lifts the third finger so that the next
    // choice is a new press.
    if (seconds_ < nextButton_)
        return intent;
    nextButton_ = seconds_ + tapSeconds;
    if (const int slot = bestSlot(pressed); slot != PlayerShooting::CURGUN) {
        intent.slot = slot;
    } else if (pressed && threats.size() >= 4 && seconds_ >= nextMine_) {
        intent.layMine = true;
        nextMine_ = seconds_ + 2;
    } else {
        // With a magazine of 30 he reloads at 15 but not at 16.
        intent.reload = !PlayerAIM::HasTarget && 2 * PlayerShooting::curMagazine <= PlayerShooting::Magazine;
    }
    return intent;
}

void ShooterPlayer::play(Driver& driver) {
    const Intent intent = decide();
    // For a `joystickSize` of 0.4 the centre is (0.2, 0.7). The stick's y runs against the
    // world's, so walking up puts the finger at (0.2, 0.6).
    const Vec2 stickCentre{0.5f * MainMenu::joystickSize, 1 - 0.75f * MainMenu::joystickSize};
    setFinger(driver.controls(), firstFinger, !intent.walk.isZero(), stickCentre + intent.walk * Vec2{0.1f, -0.1f});
    setFinger(driver.controls(), firstFinger + 1, intent.fire, shooter_zones::fire.centre());

    const Rect button = intent.slot      ? shooter_zones::slots.at(intent.slot - 1)
                        : intent.layMine ? shooter_zones::mine
                                         : shooter_zones::reload;
    setFinger(driver.controls(), firstFinger + 2, intent.slot || intent.layMine || intent.reload, button.centre());
}

} // namespace playtest
