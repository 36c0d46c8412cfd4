/*
 * Loads the driven car's gun, adds the stat points and then fires a volley whenever the reload has
 * run out and the magazine can pay for it. `firePattern` launches the projectiles and returns
 * their cost and sound, which `shoot` turns into cartridges, reload ticks and playback. Magazine
 * and countdown are static, so other guns can draw on them.
 */
#include "race/guns/car_shoot.h"

#include "profile/arithmetic.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "race/abilities/sposobnosti.h"
#include "race/car/car.h"
#include "race/guns/gun_table.h"
#include "race/hud/ammo_bar.h"
#include "race/ticks.h"

using namespace engine;
using namespace carNumber;
using profile::wears;

namespace {

/// Ticks of reload that pass in a second with rockets loaded, and what the collector's lone rockets add to that.
constexpr float rocketReloadRate = 30, loneRocketReloadRate = 120;

bool unarmedLevel() {
    const std::string& name = LevelInfo::LevelName;
    return name == levelName::Rozedor || name == levelName::Vrell || name == levelName::OncomingTraffic;
}

/// The gun slows down as the magazine drains, to half its rate when that is empty.
float reloadTicks() {
    const float size = static_cast<float>(CarShoot::BK);
    // With 100 of 200 cartridges left the reload is 1.33 times `KD`. The test for zero avoids
    // dividing by zero on an unarmed level.
    return size > 0 ? CarShoot::KD * 2 * size / (size + static_cast<float>(CarShoot::currentBK)) : CarShoot::KD;
}

} // namespace

void CarShoot::onStart() {
    Cam = requireNamed("Main Camera");
    CarSelect::load();

    const MainGun gun = drivenGun();
    zalp = gun.volley;
    if (gun.muzzle)
        parts_.spawner->setLocalPosition(*gun.muzzle);
    // Twenty points of fire rate turn 5.2 ticks into 4.33.
    KD = gun.reloadTicks / (1 + 0.01f * static_cast<float>(MainMenu::curStat[carStat::FireRate]));
    BK = unarmedLevel() ? 0 : profile::plus(gun.magazine, MainMenu::curStat[carStat::Ammunition]);
    currentBK = BK;
    currentKD = 1;
    parts_.statik->setLocalScale(AmmoBar::scaleFor(BK));
}

void CarShoot::onFrame() {
    const bool rockets = Car::Rocketsbonus > 0 || (wears(Razudu, 6) && Sposobnosti::sp1 == Sposobnosti::running);
    if (LevelInfo::playing()) {
        Car::Rocketsbonus -= time::frame();
        currentKD -= time::frame() * (rockets ? rocketReloadRate : ticksPerSecond);
        // The collector's lone rockets thus reload at 150 ticks a second.
        if (CarSelect::carnumber == Collector && Car::Rocketsbonus > 0 && !collectorFiresFans())
            currentKD -= loneRocketReloadRate * time::frame();
    }
    // A remainder smaller than a volley is never fired, and an empty magazine on an unarmed level
    // keeps the gun silent.
    if (currentKD <= 0 && currentBK >= zalp)
        shoot(rockets);
}

void CarShoot::onLateFrame() {
    if (parts_.marker->active() && target)
        parts_.marker->follow(*target).setAngle(0);
}

void CarShoot::shoot(bool rockets) {
    // Read before the volley, because `switchBarrel` moves the muzzle on to the next barrel and
    // the flash belongs to the one that fired.
    const float barrel = parts_.spawner->localPosition().x;
    const Volley volley = firePattern(rockets);
    currentBK = profile::minus(currentBK, volley.cartridges.value_or(zalp));
    // The cartridges are taken first, so the reload reflects what is left after this volley.
    currentKD = reloadTicks() * volley.reloadFactor + volley.extraTicks;

    sound::playAt(volley.sound, Cam->position() + Vec2{0, volley.soundShift}, volley.volume * MainMenu::sound);
    Object& flash = parts_.flash->object();
    flash.setLocalPosition({barrel, flash.localPosition().y});
    parts_.flash->play();
}
