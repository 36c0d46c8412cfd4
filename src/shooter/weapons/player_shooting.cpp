/*
 * Runs the hero's weapons from frame to frame. `SelectGun` copies a weapon's table entry, scaled
 * by the `Global` factors, into the working fields, while cartridges are counted per slot and
 * reached through `Slot`. Each frame runs the timers down, then reads keys and touches, which lead
 * through `pullTrigger` to `Shoot`. The shared `curMagazine` and `curAmmo` are mere copies that
 * `SetCurrent` overwrites, so a change must be written through a `Slot` and followed by
 * `SetCurrent`.
 */
#include "shooter/weapons/player_shooting.h"

#include "engine/engine.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "shooter/hero/player.h"
#include "shooter/hero/player_aim.h"
#include "shooter/hud/zones.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "shooter/weapons/shooter_bullet.h"

#include <algorithm>

using namespace engine;
using namespace weapons;

namespace {

constexpr std::array fireKeys{Key::KeypadEnter, Key::P, Key::Space};
constexpr std::array slotKeys{Key::Digit1, Key::Digit2, Key::Digit3};

constexpr float shotPoseSeconds = 0.07f;
/// The walking penalty is all there after 1 / this many seconds.
constexpr float unsteadyingRate = 1.5f;

/// The frame time, which counts half as much again while a bonus lasts.
float hastened(float bonusLeft) {
    return time::frame() * (bonusLeft > 0 ? 1.5f : 1);
}

bool mouseControl() {
    return MainMenu::ControlMode == controlMode::Mouse;
}

PlayerShooting::Slot inHand() {
    return PlayerShooting::slot(PlayerShooting::CURGUN);
}

bool canLoad() {
    // Reads the copies, so they must be fresh; `loadCartridges` refreshes them before `runReload`
    // asks whether to go on.
    return PlayerShooting::curMagazine < PlayerShooting::Magazine && PlayerShooting::curAmmo > 0;
}

void loadCartridges(int atMost) {
    const PlayerShooting::Slot slot = inHand();
    // The tightest limit wins: asked for 30, with 12 in reserve and 25 of 30 loaded, it moves 5.
    const int count = std::min({atMost, slot.curAmmo, slot.Magazine - slot.curMagazine});
    slot.curAmmo -= count;
    slot.curMagazine += count;
    PlayerShooting::SetCurrent(false);
}

} // namespace

// The result holds references, so writing through even a const `Slot` changes the shared counters.
PlayerShooting::Slot PlayerShooting::slot(int number) {
    if (number == pistolSlot)
        return {PISTOL, PistolMagazine, PistolAmmo, PistolAddAmmo, curPistolMagazine, curPistolAmmo};
    if (number == mainSlot)
        return {GUN, GunMagazine, GunAmmo, GunAddAmmo, curGunMagazine, curGunAmmo};
    return {SUPERGUN, SuperGunMagazine, SuperGunAmmo, SuperGunAddAmmo, curSuperGunMagazine, curSuperGunAmmo};
}

void PlayerShooting::onWake() {
    CURGUN = mainSlot;
    // The loan must be in its slot before `SelectGun` reads the id. The range check matters
    // because `slot` takes any other number for the heavy slot.
    if (scene::name() == sceneName::Range && PolygonType >= pistolSlot && PolygonType <= heavySlot)
        slot(PolygonType).weapon = PolygonGun;
    SelectGun(true);
    audio = object().get<SoundSource>();
    curmines = mines;
    turret = true;
}

void PlayerShooting::onFrame() {
    if (LevelInfo::playing()) {
        animTime -= time::frame();
        testPointBlank();
        if (curRateOfFire > 0)
            curRateOfFire -= time::frame();
        runReload();
        // A burst goes on after the trigger is let go: each frame makes an attempt, and `Shoot`
        // turns it down until the rate of fire allows it.
        if (curBurstFire > 0)
            Shoot();
        runSpread();
        // Also starts a reload for a slot that was taken up empty. Asking on every frame is
        // harmless, as `Rld` leaves a running reload alone.
        if (curMagazine < 1 && curAmmo > 0)
            Rld();
        readKeys();
        readTouches();
        setup_.RangeLineLeft->setLocalAngle(Range);
        setup_.RangeLineRight->setLocalAngle(-Range);
    }
    // Runs even while the level isn't playing, so changes made straight to a slot's counters still
    // reach the copies.
    SetCurrent(false);
}

// Choosing a weapon

void PlayerShooting::SelectGun(bool start) {
    // The main gun comes last, so it is the one left in hand at the start.
    for (const int number : {pistolSlot, heavySlot, mainSlot})
        if (const Weapon* weapon = find(number, slot(number).weapon); weapon && (start || number == CURGUN))
            apply(*weapon);
    // Changing weapons drops a reload under way, and nothing is loaded for it.
    curReload = 0;
    // The cone starts half open, and `runSpread` narrows it from there: `max_range` 10 and
    // `accuracy` 2 give 7.
    Range = max_range * 0.5f + accuracy;
    SetCurrent(start);
}

void PlayerShooting::apply(const Weapon& weapon) {
    const Firing& firing = weapon.firing;
    Damage = firing.Damage;
    ExplosionRange = firing.ExplosionRange;
    Bleeding = firing.Bleeding;
    BulletSpeed = firing.BulletSpeed;
    RateOfFire = firing.RateOfFire;
    BurstFire = firing.BurstFire;
    Volley = firing.Volley;
    // The table numbers sounds from 1, so 3 picks `shoot[2]`; the number must be 1 to 8.
    SelectedShoot = setup_.shoot[firing.sound - 1];
    SelectedBullet = firing.projectile;
    SelectedCase = firing.casing;

    slot(weapon.slot).Magazine = weapon.feed.magazine;
    slot(weapon.slot).Ammo = weapon.feed.reserve;
    Reload = weapon.feed.Reload * setup_.GlobalReload;
    ReloadType = weapon.feed.ReloadType;
    OneReloadNum = weapon.feed.OneReloadNum;

    const Handling& handling = weapon.handling;
    accuracy = handling.accuracy * setup_.GlobalAccuracy;
    shoot_range = handling.shoot_range * setup_.GlobalShoot_range;
    destabilization = handling.destabilization * setup_.GlobalDestabilization;
    aiming = handling.aiming * setup_.GlobalAiming;
    max_range = handling.max_range * setup_.GlobalMax_range;
    weight = handling.weight * setup_.GlobalWeight;
    repulsion = handling.repulsion * setup_.GlobalRepulsion;
}

void PlayerShooting::SetCurrent(bool start) {
    // Filling uses the sizes that `apply` stores, so `SelectGun` applies the weapons first.
    if (start) {
        for (const int number : {pistolSlot, mainSlot, heavySlot}) {
            slot(number).curMagazine = slot(number).Magazine;
            slot(number).curAmmo = slot(number).Ammo;
        }
    }
    const Slot held = inHand();
    Magazine = held.Magazine;
    Ammo = held.Ammo;
    curMagazine = held.curMagazine;
    curAmmo = held.curAmmo;
}

void PlayerShooting::takeSlot(int number) {
    if (number == heavySlot && SUPERGUN == none)
        return;
    CURGUN = number;
    SelectGun(false);
}

// What goes on by itself

void PlayerShooting::testPointBlank() const {
    // The ray starts at the hero, not the muzzle, so it still finds a surface that the muzzle has
    // already passed through.
    const Vec2 toMuzzle = object().position() - Player::Player_Pos;
    const auto hit = physics::castRay(Player::Player_Pos, toMuzzle, toMuzzle.length(), layers::wallsAndEnemies);
    if (!hit)
        PointBlank.clear();
    else if (hit->object->hasTag(tags::Wall) || hit->object->hasTag(tags::Enemy))
        PointBlank = hit->object->tag();
}

void PlayerShooting::runReload() {
    if (curReload <= 0)
        return;
    // With the energy bonus a reload of 3 seconds takes 2.
    curReload -= hastened(Player::bonusEnergy);
    if (curReload > 0)
        return;
    if (ReloadType == Loading::All) {
        loadCartridges(Magazine);
        return;
    }
    // Each pass loads `OneReloadNum` and starts the timer again while there is room and reserve:
    // one at a time, a magazine of 6 holding 2 takes four passes.
    loadCartridges(OneReloadNum);
    audio->playOnce(setup_.OneReload, MainMenu::sound);
    if (canLoad())
        curReload = Reload;
}

void PlayerShooting::runSpread() {
    // Standing still removes the walking penalty at once. Walking builds it up to
    // `destabilization`: a value of 6 grows by 9 a second and is complete after about 0.67
    // seconds.
    if (!Player::go)
        curStabil = 0;
    else if (curStabil >= destabilization)
        curStabil = destabilization;
    else
        curStabil += destabilization * time::frame() * unsteadyingRate;

    // Above its floor the cone narrows step by step, and below it the cone jumps up to it. A last
    // step may overshoot slightly, which the next frame corrects.
    if (Range > accuracy + curStabil)
        Range -= aiming * hastened(Player::bonusAiming);
    else
        Range = accuracy + curStabil;
}

// Controls

void PlayerShooting::readKeys() {
    pullTrigger(std::ranges::any_of(fireKeys, input::held) || (mouseControl() && input::mouseHeld()),
                std::ranges::any_of(fireKeys, input::pressed) || (mouseControl() && input::mousePressed()));
    if (input::pressed(Key::R))
        Rld();
    for (int number = pistolSlot; number <= heavySlot; ++number)
        if (input::pressed(slotKeys[number - 1]))
            takeSlot(number);
    if (input::pressed(Key::E))
        deployTurret();
    if (input::pressed(Key::Q))
        layMine();
}

void PlayerShooting::readTouches() {
    namespace zones = shooter_zones;
    for (const Touch& touch : input::touches()) {
        // Tested before the check for a new touch, since a resting finger must keep an automatic
        // gun firing. The other zones act once per touch.
        if (zones::holds(zones::fire, touch))
            pullTrigger(true, touch.began());
        if (!touch.began())
            continue;
        if (zones::holds(zones::reload, touch))
            Rld();
        for (int number = pistolSlot; number <= heavySlot; ++number)
            if (zones::holds(zones::slots[number - 1], touch))
                takeSlot(number);
        if (zones::holds(zones::turret, touch))
            deployTurret();
        if (zones::holds(zones::mine, touch))
            layMine();
    }
}

// A `BurstFire` of 0 fires for as long as the trigger is held; otherwise each press starts a burst
// of that many shots, so 1 gives single shots. A press during a burst or before the gun is ready
// is dropped, not queued.
void PlayerShooting::pullTrigger(bool held, bool pressed) {
    if (BurstFire == 0) {
        if (held)
            Shoot();
    } else if (pressed && curBurstFire < 1 && mechanismReady()) {
        curBurstFire = BurstFire;
        Shoot();
    }
}

void PlayerShooting::deployTurret() const {
    if (!turret)
        return;
    spawn(setup_.Turret_1, Player::Player_Pos);
    turret = false;
}

void PlayerShooting::layMine() const {
    if (curmines <= 0)
        return;
    spawn(setup_.Mine, Player::Player_Pos);
    --curmines;
}

// Firing

/// A gun that is loaded cartridge by cartridge can fire what it has so far.
bool PlayerShooting::mechanismReady() const {
    return curRateOfFire <= 0 && (curReload <= 0 || ReloadType == Loading::One);
}

void PlayerShooting::Shoot() {
    setup_.RangeLineLeft->show();
    setup_.RangeLineRight->show();
    // With the mouse no target is needed, but a muzzle against a wall holds fire unless there is
    // one.
    const bool aimed = PlayerAIM::HasTarget || (mouseControl() && PointBlank != tags::Wall);
    if (!aimed || curMagazine < 1 || !mechanismReady()) {
        // While the gun still waits out its last shot the burst is kept. Once that wait is over, a
        // refusal means no target, no cartridge or a reload, and ends the burst.
        if (curRateOfFire <= 0)
            curBurstFire = 0;
        return;
    }

    // Time can be left here only for a gun loaded cartridge by cartridge, whose reload the shot
    // breaks off.
    curReload = 0;
    audio->playOnce(SelectedShoot, MainMenu::sound);
    setup_.anim->restart("Shoot");
    animTime = shotPoseSeconds;
    fireProjectiles();
    ejectCase();
    if (inHand().weapon != crossbow)
        setup_.Flash->play();

    // Automatic fire takes this below zero, which the tests for more than 0 or less than 1 allow
    // for.
    --curBurstFire;
    curRateOfFire = RateOfFire;
    // Comes after the projectiles, so a shot's kick widens only later ones. From 4, a kick of 3
    // with `max_range` 5 and `accuracy` 1 stops at 6.
    Range = std::min(Range + shoot_range, max_range + accuracy);
    // Must follow the reset of `curReload` above, as it may start a reload.
    spendCartridge();
}

void PlayerShooting::fireProjectiles() const {
    const Template& recipe = SelectedBullet == Projectile::Bolt     ? setup_.bolt_1
                             : SelectedBullet == Projectile::Pellet ? setup_.shot_1
                                                                    : setup_.bullet_1;
    // With `Range` 10 a volley of 5 leaves at -10, -5, 0, 5 and 10 degrees. A single round is
    // handled apart, as `Volley - 1` would be a zero divisor.
    for (int i = 0; i < Volley; ++i) {
        // One round goes anywhere in the cone; a volley fans out evenly from edge to edge.
        const float off = Volley == 1 ? random::real(-Range, Range)
                                      : blend(-Range, Range, static_cast<float>(i) / static_cast<float>(Volley - 1));
        BulletSettings(spawn(recipe, object().position(), object().angle() + off));
    }
}

void PlayerShooting::BulletSettings(Object& bul) {
    ShooterBullet& shot = bul.get<ShooterBullet>();
    shot.damage = Damage;
    shot.explosionRange = ExplosionRange;
    shot.bleeding = Bleeding;
    shot.speed = BulletSpeed;
    shot.repulsion = repulsion;
}

void PlayerShooting::ejectCase() const {
    if (SelectedCase == Casing::None)
        return;
    const Object& port = *setup_.ExtractorPoint;
    const float angle = port.angle() + static_cast<float>(random::integer(-15, 15));
    CaseSettings(spawn(SelectedCase == Casing::Shell ? setup_.Case_2 : setup_.Case_1, port.position(), angle));
}

/// A case that starts inside an enemy must not shove him.
void PlayerShooting::CaseSettings(Object& spent) {
    if (PointBlank == tags::Enemy)
        spent.get<Collider>().setTrigger(true);
}

void PlayerShooting::spendCartridge() {
    // Taken from the slot itself; the copies are refreshed before the test below reads them.
    --inHand().curMagazine;
    SetCurrent(false);
    if (curMagazine > 0 || curAmmo <= 0)
        return;
    // Both timers run down side by side, so the firing wait is added on: `Reload` 1 and
    // `RateOfFire` 0.5 bring the first cartridge after 1.5 seconds, without a bonus.
    curReload = ReloadType == Loading::One ? Reload + RateOfFire : Reload;
    curBurstFire = 0;
    // The minigun's belt is a magazine of one, reloaded after every shot.
    if (inHand().weapon != minigun)
        audio->playOnce(setup_.reload, MainMenu::sound);
}

void PlayerShooting::Rld() {
    // Asking for a reload ends the burst even if no reload follows.
    curBurstFire = 0;
    if (!canLoad() || curReload > 0)
        return;
    audio->playOnce(setup_.reload, MainMenu::sound);
    curReload = Reload;
}
