// The car on the road: its stats, controls and motion. What hurts it is in car_damage.cpp.

#include "race/car/car.h"

#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"
#include "race/abilities/sposobnosti.h"
#include "race/car/car_controls.h"
#include "race/car/car_stats.h"

using namespace engine;

namespace {

constexpr float brakeStrength = 1.6f;
/// With the body's drag of 30 this force, per unit of mass and of pace, holds the camera's speed.
constexpr float cruiseForce = 120;
constexpr float hotRodBoost = 35;

struct OilDose {
    int units = 0;
    float factor = 1;
};

OilDose oilDose() {
    using namespace carNumber;
    if (profile::wears(Vrell, 2) || profile::wears(Razudu, 3))
        return {1, 1.1f};
    if (drivingTruck())
        return {2, 1.2f};
    const int car = CarSelect::carnumber;
    return car == Zeziz || car == Strm || car == Collector ? OilDose{1, 1.2f} : OilDose{};
}

void pourOil() {
    MainMenu::bon6 = 1;
    const OilDose dose = oilDose();
    if (MainMenu::bon6mode != 1 || MainMenu::bonus[booster::Oil] < std::max(dose.units, 1))
        return;
    profile::addBoosters(booster::Oil, -dose.units);
    MainMenu::bon6 = dose.factor;
}

/// How far behind the camera the car may drop. A long one must stop sooner to stay in view.
float rearLimit() {
    if (drivingTruck())
        return -2.5f;
    return CarSelect::carnumber == carNumber::Collector ? -2.9f : -3.1f;
}

void request(int& ability) {
    if (ability == Sposobnosti::idle && LevelInfo::playing())
        ability = Sposobnosti::requested;
}

void leaveFromPause(const Touch& touch) {
    if (LevelInfo::LevelStatus != status::Paused || !touch.began() || touch.position.x < 0.8f ||
        touch.position.y <= 0.8f)
        return;
    time::setScale(1);
    scene::load(0);
    prefs::writeInt("money", MainMenu::money);
}

} // namespace

void Car::onWake() {
    screen::setOrientation(Orientation::Portrait);
    Cam = requireNamed("Main Camera");
    time::setScale(1);
    Sposobnosti::sp1 = Sposobnosti::sp2 = Sposobnosti::idle;
    Rocketsbonus = 0;
    meleeRegen = 0;
    // Any turret reads it, and the endless challenge's tanks must not inherit the fury of the last boss.
    BossHard = 0;
    pourOil();
    CarSelect::load();
    takeStats();
    MainMenu::bon1 = MainMenu::bon2 = MainMenu::bon5 = false;
}

void Car::takeStats() {
    const MeleeStats melee = drivenMeleeStats();
    absorption = melee.absorption;
    destruction = melee.destruction;
    meleeRegenCoef = melee.meleeRegenCoef;

    if (const std::optional<CarStats> stats = drivenCarStats()) {
        HP = stats->HP;
        Control = stats->Control;
        Inerc = stats->Inerc;
        Speed = stats->Speed;
        Taran = stats->Taran;
        CarTurn = stats->CarTurn;
        LEVELSPEED = stats->LEVELSPEED;
        parts_.Player->setMass(stats->mass);
    }
    HP += static_cast<float>(MainMenu::curStat[carStat::Health]);
}

void Car::onFrame() {
    Dead();
    for (const Touch& touch : input::touches()) {
        readTouch(touch);
        leaveFromPause(touch);
    }
    Turn = parts_.Player->velocity().y;
    object().setAngle(static_cast<float>(CarTurn) * 1.8f * Turn - 90);
    if (currentControl == 0)
        settleSteering();
}

void Car::readTouch(const Touch& touch) {
    const auto [x, y] = touch.position;
    const float side = CarControls(MainMenu::buttons).side;
    const bool left = x < side;
    const bool right = x > 1 - side;
    const bool steering = y < CarControls::steeringTop;

    steer(left && steering, right && steering);
    if (!left && !right && y < CarControls::throttleTop)
        currentSpeed = static_cast<float>(Speed) * (y < CarControls::brakeTop ? -brakeStrength : 1);
    if (touch.ended())
        currentControl = currentSpeed = 0;
    if ((left || right) && !steering && y < CarControls::abilityTop)
        request(left ? Sposobnosti::sp1 : Sposobnosti::sp2);
}

// Each side pulls towards itself when held and pushes away when not, so a finger on neither changes nothing.
void Car::steer(bool left, bool right) {
    const float pull = 100 * time::frame();
    const float push = 50 * time::frame();
    if (left) {
        currentControl = static_cast<float>(Control);
        currentInerc = currentInerc <= Inerc ? currentInerc + pull : Inerc;
    } else {
        currentInerc -= push;
    }
    if (right) {
        currentControl = static_cast<float>(-Control);
        currentInerc = currentInerc >= -Inerc ? currentInerc - pull : -Inerc;
    } else {
        currentInerc += push;
    }
}

void Car::settleSteering() {
    if (std::abs(currentInerc) > 6)
        currentInerc -= std::copysign(130 * time::frame(), currentInerc);
    else
        currentInerc = 0;
}

void Car::onStep() {
    Cam->setPosition({Cam->x() + roadSpeed() * time::step, 0}).setZ(-10);

    Body& body = *parts_.Player;
    const float grip = SuperControl * MainMenu::bon6;
    Vec2 force{cruiseForce * LEVELSPEED * body.mass() + currentSpeed * grip + leash(),
               grip * (currentControl + currentInerc)};
    if (CarSelect::carnumber == carNumber::HotRod && Sposobnosti::sp1 == Sposobnosti::running)
        force.x += hotRodBoost;
    body.addForce(force);

    if (LevelInfo::LevelStatus == status::LostRestart || LevelInfo::LevelStatus == status::LostMenu)
        blowUp(parts_.explite);
}

// Each end of the screen first cancels the pedal, and a little further out pushes the car back in.
float Car::leash() const {
    const float ahead = object().x() - Cam->x();
    float pull = 0;
    if (ahead < rearLimit())
        pull += brakeStrength;
    if (ahead < -3.3f)
        pull += 1;
    if (ahead > 2.9f)
        pull -= 1;
    if (ahead > 3)
        pull -= 1;
    return pull * static_cast<float>(Speed) * MainMenu::bon6;
}
