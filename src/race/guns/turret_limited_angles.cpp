/*
 * Chooses a target anew every frame and fires in the late frame, once the gun has been turned. The
 * countdown goes on falling without a target, so the first enemy to enter the arc is shot at
 * immediately.
 */
#include "race/guns/turret_limited_angles.h"

#include "profile/main_menu.h"
#include "race/guns/car_shoot.h"
#include "race/guns/targeting.h"

using namespace engine;

void TurretLimitedAngles::onStart() {
    settings_.shoot->volume = 0.3f * MainMenu::sound;
}

void TurretLimitedAngles::onFrame() {
    object().setAngle(0);
    target = nearestEnemyIn({settings_.angleMin, settings_.angleMax, settings_.dist}, object().position(),
                            settings_.spawner->position());
    if (target)
        pointAt(object(), *target);
}

void TurretLimitedAngles::onLateFrame() {
    curkd -= time::frame();
    // `Shoot` takes a cartridge without looking, so the magazine is checked here.
    if (curkd <= 0 && target && CarShoot::currentBK > 0)
        Shoot();
}

void TurretLimitedAngles::Shoot() {
    const Object& muzzle = *settings_.spawner;
    spawn(settings_.bullet, muzzle.position(), muzzle.angle());
    curkd = settings_.kd;
    --CarShoot::currentBK;
    settings_.shoot->play();
    if (auto* flash = muzzle.find<Particles>())
        flash->play();
}
