// What each car's abilities do. When they may do it is settled in sposobnosti.cpp.

#include "profile/cars/cars.h"
#include "race/abilities/scatter.h"
#include "race/abilities/sposobnosti.h"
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

/// Ticks for which slow motion outlasts an ability: long enough to watch what it has fired land.
namespace slowAfter {
constexpr float stream = 5, shell = 15, rockets = 22;
}

// Multiplies the pedal's and the steering's force in `Car::onStep`; the cruise force and the leash
// leave it out.
constexpr float nitroControl = 1.6f;
/// Steps taken off the second ability's cooldown in each step of the first.
constexpr float storedHeat = 10;
/// Degrees to either side by which Zuvudo's two streams of rockets have parted in the end.
constexpr float rocketSweep = 12;

bool driving(int car) {
    return CarSelect::carnumber == car;
}

} // namespace

// Called once per activation, in the step that grants the request and ahead of that step's
// `runFirst`.
void Sposobnosti::beginFirst() {
    if (driving(Razudu))
        AmmoBar::RazuduDpm = true;
    if (installed(Part::HotNitro))
        Car::SuperControl = nitroControl;
}

// Called in every step while `timeactive1` is above 0, so a handler that should act less often has
// to ask `volleyDue`.
void Sposobnosti::runFirst() {
    // clang-format off
    switch (CarSelect::carnumber) {
    case Razudu:    return Sp1Car1();
    case Rozedor:   return Sp1Car2();
    case Zeziz:     return Sp1Car3();
    case Vrell:     return Sp1Car4();
    case Zize:      return Sp1Car5();
    case Zuvudo:    return Sp1Car7();
    case HotRod:    return Sp1Car8();
    case Collector: return Sp1Car13();
    case Tanker:    return Sp1Car14();
    default:        return;
    }
    // clang-format on
}

void Sposobnosti::endFirst() {
    if (driving(Razudu))
        AmmoBar::RazuduDpm = false;
    if (driving(Rozedor))
        Car::SuperControl = 1;
}

// These effects happen once, yet the active period still runs its length afterwards, and
// `endSecond` waits for it.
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
    // clang-format off
    switch (CarSelect::carnumber) {
    case Rozedor: return Sp2Car2();
    case Zize:    return Sp2Car5();
    case Zuvudo:  return Sp2Car7();
    case Tanker:  return Sp2Car14();
    default:      return;
    }
    // clang-format on
}

// Zeziz's paint 6 sets the period to 161 steps, and its end lays a second scatter one mine
// smaller: 4 + 3, against 5 + 3 at the start.
void Sposobnosti::endSecond() {
    if (wears(Zeziz, 6))
        layMines(4);
    if (driving(Collector))
        AmmoBar::RazuduDpm = false;
}

// With 301 active steps and an interval of 10, pieces leave in steps 1, 11 and so on up to 301,
// which makes 31. A period of 300 would lose the last one.
void Sposobnosti::Sp1Car1() {
    if (wears(Razudu, 7) && first.volleyDue(10))
        scatter::fling(gear.spike2, object().position(), scatter::ahead);
}

void Sposobnosti::Sp1Car2() {
    first.switchOn(*gear.firespawner);
    Slowmo::Slow = slowAfter::stream;
}

void Sposobnosti::Sp1Car3() {
    // Set ahead of the early return, so that the steps between two salvos renew the slow motion
    // too. In 21 active steps the salvos fall in steps 1 and 16.
    Slowmo::Slow = slowAfter::rockets;
    if (!first.volleyDue(15))
        return;
    scatter::fling(gear.rocket, object().position(), scatter::salvo);
    playAtCamera(gear.shootr, *Cam);
}

void Sposobnosti::Sp1Car4() {
    // `turrelKD1` goes in as the stowed piece, so `checkEnd` brings back the reloading hatch;
    // `showReadiness` swaps in `turrelKD2` once the cooldown is over.
    deployTurret(*gear.turrel, *gear.turrelKD1);
    gear.turrelKD2->hide();
    if (installed(Part::VrelMiniLenta) && Turrel::HasTarget)
        Slowmo::Slow = slowAfter::stream;
}

void Sposobnosti::Sp1Car5() {
    first.switchOn(*gear.cannonspawner);
    Slowmo::Slow = slowAfter::shell;
}

void Sposobnosti::Sp1Car7() {
    if (!first.volleyDue(5))
        return;
    // Grows from 0 as the period runs down. With 50 steps and a volley every 5, the first pair
    // flies straight ahead at -90, and the tenth, with 5 steps left, parts by (1 - 5 / 50) * 12 =
    // 10.8 degrees to either side.
    const float spread = (1 - timeactive1 / static_cast<float>(active1)) * rocketSweep;
    for (const float side : {-1.f, 1.f})
        spawn(gear.rocket, object().position() + Vec2{0, 0.15f * side}, spread * side - 90);
    playAtCamera(gear.shootr, *Cam);
}

void Sposobnosti::Sp1Car8() {
    first.switchOn(*gear.firespawnerHR);
    Slowmo::Slow = slowAfter::stream;
    // Comes on top of the 1 that `recharge` takes off, so 30 active steps save 300 steps of
    // waiting. Anything below 0 is not carried over: `checkEnd` sets the timer to the full
    // cooldown again.
    if (installed(Part::RodHeatAccumulator))
        second.timer -= storedHeat;
}

void Sposobnosti::Sp1Car13() {
    deployTurret(*gear.turrel2, *gear.turrel2KD);
}

void Sposobnosti::Sp1Car14() {
    deployTurret(*gear.turrel3, *gear.turrel3KD);
}

void Sposobnosti::Sp2Car2() {
    second.switchOn(*gear.ballonspawner);
}

void Sposobnosti::Sp2Car5() {
    second.switchOn(*gear.rocketspawner);
    Slowmo::Slow = slowAfter::rockets;
}

void Sposobnosti::Sp2Car7() {
    second.switchOn(installed(Part::HornNozzle) ? *gear.firespawnerHornVfast : *gear.firespawnerHorn);
}

void Sposobnosti::Sp2Car14() {
    second.switchOn(*gear.firespawnerKamaz);
}

void Sposobnosti::deployTurret(Object& turret, Object& stowed) {
    // The handlers call this in every step, so without this check the loading sound would be
    // started again each time.
    if (turret.active())
        return;
    first.switchOn(turret);
    // A filled `stowed` also tells `onStep` to stop counting steps. As `runFirst` comes before
    // that test, even the first step costs the turret none of its shots.
    first.stowed = stowed.hide();
    playAtCamera(gear.load, *Cam);
}

void Sposobnosti::layMines(int nearMines) {
    playAtCamera(gear.minesound, *Cam);
    scatter::mines(gear.mine, gear.mine2, object().position(), nearMines);
}
