#include "race/abilities/sposobnosti.h"

#include "profile/cars/cars.h"
#include "race/abilities/ability_timing.h"
#include "race/abilities/scatter.h"
#include "race/abilities/turrel.h"
#include "race/car/car.h"
#include "race/guns/car_shoot.h"
#include "race/hud/ammo_bar.h"
#include "race/level/slowmo.h"
#include "race/race_sound.h"

using namespace engine;
using namespace carNumber;
using profile::installed;
using profile::wears;

namespace {

constexpr Vec2 fullBar{17.6f, 16.5f};

bool driving(int car) {
    return CarSelect::carnumber == car;
}

void setShown(const Ref<Object>& piece, bool shown) {
    if (piece)
        piece->setActive(shown);
}

/// The ticks of slow motion that the driven car's first ability keeps up while it runs, if any.
std::optional<float> firstAbilitySlowMotion() {
    if (driving(Zeziz))
        return 22;
    if (driving(Zize))
        return 15;
    if (driving(Rozedor) || driving(HotRod) || (installed(Part::VrelMiniLenta) && Turrel::HasTarget))
        return 5;
    return std::nullopt;
}

} // namespace

void Sposobnosti::Ability::prepare(char number, float cooldown, int duration) {
    baruse = requireNamed(std::string("Sposobnost_") + number);
    barotkat = requireNamed(std::string("otkat") + number);
    ready = requireNamed(std::string("ready") + number);
    time = cooldown;
    active = duration;
    sp = idle;
    timer = 5;
    timeactive = 0;
}

void Sposobnosti::Ability::drawBars() const {
    barotkat->setLocalScale(fullBar * Vec2{timer / time, 1});
    const float left = timeactive / static_cast<float>(active);
    baruse->setLocalScale(timeactive == 0 ? Vec2{0, 0.3f} : fullBar * Vec2{left, 1});
}

bool Sposobnosti::Ability::recharge() {
    const bool over = timer <= 0;
    if (!over)
        timer -= 1;
    ready->setActive(over);
    return over;
}

bool Sposobnosti::Ability::answerRequest() {
    if (sp != requested)
        return false;
    if (timer > 0) {
        sp = idle;
        return false;
    }
    sp = running;
    timeactive = static_cast<float>(active);
    setShown(emitter, true);
    return true;
}

bool Sposobnosti::Ability::volleyDue(int interval) {
    if (localTimer > 0)
        return false;
    localTimer = interval;
    return true;
}

bool Sposobnosti::Ability::checkEnd() {
    if (timeactive > 0 || sp != running)
        return false;
    sp = idle;
    timer = time;
    timeactive = 0;
    localTimer = 0;
    setShown(emitter, false);
    return true;
}

void Sposobnosti::onStart() {
    Cam = requireNamed("Main Camera");
    CarSelect::load();
    const AbilityTiming timing = drivenAbilityTiming();
    first.prepare('1', timing.time1, timing.active1);
    second.prepare('2', timing.time2, timing.active2);
    chooseEmitters();
    showFittedParts();
    Car::SuperControl = 1;
}

void Sposobnosti::chooseEmitters() {
    switch (CarSelect::carnumber) {
    case Rozedor:
        first.emitter = gear.firespawner;
        second.emitter = gear.ballonspawner;
        break;
    case Zize:
        first.emitter = gear.cannonspawner;
        second.emitter = gear.rocketspawner;
        break;
    case Zuvudo:
        second.emitter = installed(Part::HornNozzle) ? gear.firespawnerHornVfast : gear.firespawnerHorn;
        break;
    case HotRod:
        first.emitter = gear.firespawnerHR;
        break;
    case Tanker:
        second.emitter = gear.firespawnerKamaz;
        break;
    }
}

void Sposobnosti::showFittedParts() {
    // The compact body is shorter.
    if (wears(Tanker, 5))
        gear.KamazBlade1->setLocalPosition({0, 4.53f});
    setShown(gear.KamazBlade1, installed(Part::Kmz1));
    setShown(gear.ZizeBlade, installed(Part::ZizeBlade));
    setShown(gear.SawsHorn, installed(Part::HornThorns));
    setShown(gear.Doorguns, installed(Part::HornDoorguns));
    setShown(gear.loopholes, installed(Part::ColLoopholes));
}

void Sposobnosti::onStep() {
    --otsechkatime;
    first.drawBars();
    second.drawBars();
    showReadiness(first.recharge());
    second.recharge();

    if (first.answerRequest())
        beginFirst();
    if (second.answerRequest())
        beginSecond();

    if (timeactive1 > 0)
        runFirst();
    if (first.checkEnd())
        endFirst();
    if (timeactive2 > 0)
        runSecond();
    if (second.checkEnd())
        endSecond();
}

void Sposobnosti::showReadiness(bool ready) {
    setShown(gear.laser, ready && installed(Part::ZizeLaser));
    if (ready && gear.turrel) {
        gear.turrelKD1->hide();
        gear.turrelKD2->setActive(!gear.turrel->active());
    }
}

void Sposobnosti::beginFirst() {
    if (driving(Razudu))
        AmmoBar::RazuduDpm = true;
    if (installed(Part::HotNitro))
        Car::SuperControl = 1.6f;
    if (gear.turrel)
        deployTurret();
}

void Sposobnosti::runFirst() {
    if (driving(Razudu))
        Sp1Car1();
    else if (driving(Zeziz))
        Sp1Car3();
    else if (driving(Zuvudo))
        Sp1Car7();
    if (installed(Part::RodHeatAccumulator))
        second.timer -= 10;
    Slowmo::Slow = firstAbilitySlowMotion().value_or(Slowmo::Slow);

    // A turret counts its own shots instead.
    if (!gear.turrel)
        timeactive1 -= 1;
    --first.localTimer;
}

void Sposobnosti::endFirst() {
    if (driving(Razudu))
        AmmoBar::RazuduDpm = false;
    if (driving(Rozedor))
        Car::SuperControl = 1;
    if (gear.turrel) {
        gear.turrel->hide();
        gear.turrelKD1->show();
    }
}

void Sposobnosti::beginSecond() {
    if (driving(Razudu)) {
        playAtCamera(gear.minesound, *Cam);
        scatter::caltrops(gear.spike, gear.spike2, object().position());
    } else if (driving(Zeziz)) {
        layMines(5);
    } else if (driving(Collector)) {
        CarShoot::currentKD = 0;
        AmmoBar::RazuduDpm = true;
    }
}

void Sposobnosti::runSecond() {
    if (driving(Zize))
        Slowmo::Slow = 22;
    timeactive2 -= 1;
}

void Sposobnosti::endSecond() {
    if (wears(Zeziz, 6))
        layMines(4);
    if (driving(Collector))
        AmmoBar::RazuduDpm = false;
}

void Sposobnosti::Sp1Car1() {
    if (wears(Razudu, 7) && first.volleyDue(10))
        scatter::fling(gear.spike2, object().position(), scatter::ahead);
}

void Sposobnosti::Sp1Car3() {
    if (!first.volleyDue(15))
        return;
    scatter::fling(gear.rocket, object().position(), scatter::salvo);
    playAtCamera(gear.shootr, *Cam);
}

void Sposobnosti::Sp1Car7() {
    if (!first.volleyDue(5))
        return;
    // The two streams part as the ability runs out.
    const float spread = (1 - timeactive1 / static_cast<float>(active1)) * 12;
    for (const float side : {-1.f, 1.f})
        spawn(gear.rocket, object().position() + Vec2{0, 0.15f * side}, spread * side - 90);
    playAtCamera(gear.shootr, *Cam);
}

void Sposobnosti::deployTurret() {
    gear.turrel->show();
    gear.turrelKD1->hide();
    gear.turrelKD2->hide();
    playAtCamera(gear.load, *Cam);
}

void Sposobnosti::layMines(int nearMines) {
    playAtCamera(gear.minesound, *Cam);
    scatter::mines(gear.mine, gear.mine2, object().position(), nearMines);
}
