/*
 * Looks for a target afresh on each frame, turns to it, and fires once the cooldown, the
 * ammunition and the level all allow. The late step then lays the marker on the target that this
 * frame found. An empty turret goes on turning and marking, since only firing depends on
 * ammunition.
 */
#include "shooter/weapons/shooter_turret.h"

#include "engine/engine.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "shooter/weapons/shooter_bullet.h"
#include "shooter/weapons/targeting.h"

using namespace engine;

namespace {

/// Beside the hero's own guns.
constexpr float loudness = 0.6f;

} // namespace

void ShooterTurret::onStart() {
    audio = object().get<SoundSource>();
}

void ShooterTurret::onFrame() {
    // Runs down without a target too, so a rested gun can fire as soon as one appears.
    if (cur_cooldown > 0)
        cur_cooldown -= time::frame();
    nearest = findTarget(object().position(), gun.maxdist);
    const bool HasTarget = static_cast<bool>(nearest);
    parts_.Marker->setActive(HasTarget);
    if (!HasTarget)
        return;
    // At zero distance there is no direction to take, so the old angle stays.
    if (const Vec2 way = nearest->position() - object().position(); !way.isZero())
        object().setAngle(way.angle());
    // Its reach covers much of an arena, and nobody fires before the start.
    if (cur_cooldown <= 0 && gun.ammo >= 1 && LevelInfo::playing())
        fire();
}

void ShooterTurret::onLateFrame() {
    keepMarkerOn(*parts_.Marker, nearest);
}

void ShooterTurret::fire() {
    Shoot(parts_.shootpoint_1 ? *parts_.shootpoint_1 : object());
    if (parts_.shootpoint_2)
        Shoot(*parts_.shootpoint_2);
    audio->playOnce(parts_.shoot, MainMenu::sound * loudness);
    cur_cooldown = gun.cooldown;
    if (--gun.ammo <= 0)
        parts_.Zone->hide();
}

void ShooterTurret::Shoot(const Object& pos) const {
    // With an accuracy of 5 a shot leaves up to 5 degrees to either side.
    const float angle = object().angle() + random::real(-gun.accuracy, gun.accuracy);
    ShooterBullet& shot = spawn(parts_.Bullet, pos.position(), angle).get<ShooterBullet>();
    shot.damage = gun.Damage;
    shot.bleeding = gun.Bleeding;
    shot.speed = gun.Speed;
    shot.repulsion = gun.Repulsion;
    if (Particles* flash = pos.find<Particles>())
        flash->play();
}
