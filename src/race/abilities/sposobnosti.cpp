/*
 * Takes each of the two abilities through idle, requested and running, and decides when its begin,
 * run and end handlers are called. `Car` turns a touch into a request; the next physics step
 * grants or drops it, the active period runs down, and its end starts the cooldown. `Ability`
 * holds references to shared variables, so other classes work on the same state: `Turrel` lowers
 * `timeactive1` with its shots, and `onStep` then notices that the ability is over.
 */
#include "race/abilities/sposobnosti.h"

#include "profile/cars/cars.h"
#include "race/abilities/ability_timing.h"
#include "race/car/car.h"

using namespace engine;
using namespace carNumber;
using profile::installed;
using profile::wears;

namespace {

void setShown(const Ref<Object>& piece, bool shown) {
    // A car has only some of the pieces, so an empty reference is normal here.
    if (piece)
        piece->setActive(shown);
}

} // namespace

void Sposobnosti::Ability::prepare(char number, float cooldown, int duration) {
    baruse = requireNamed(std::string("Sposobnost_") + number);
    barotkat = requireNamed(std::string("otkat") + number);
    ready = requireNamed(std::string("ready") + number);
    time = cooldown;
    active = duration;
    sp = idle;
    // A race begins with a wait of five steps instead of a whole cooldown.
    timer = 5;
    timeactive = 0;
}

void Sposobnosti::Ability::drawBars() const {
    // The heat accumulator runs a cooldown far below 0, and a turret may overdraw its last shot.
    // A cooldown without end, which a saved stat can make, has no share to work out.
    barotkat->setLocalScale(fullBar * Vec2{timer == time ? 1 : clamp01(timer / time), 1});
    const float left = clamp01(timeactive / static_cast<float>(active));
    baruse->setLocalScale(timeactive == 0 ? Vec2{0, 0.3f} : fullBar * Vec2{left, 1});
}

bool Sposobnosti::Ability::recharge() {
    // Taken before the countdown, so the ready sign comes on one step after the timer reaches 0. A
    // request may already be granted in the step that brings it to 0, as `answerRequest` looks at
    // the lowered timer.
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
        // A request made during the cooldown is forgotten, not kept for later, so the player has
        // to touch again.
        sp = idle;
        return false;
    }
    sp = running;
    timeactive = static_cast<float>(active);
    return true;
}

// `onStep` does the counting down, after the handler has run. An interval of 10 therefore fires in
// the first step and every tenth one after it.
bool Sposobnosti::Ability::volleyDue(int interval) {
    if (localTimer > 0)
        return false;
    localTimer = interval;
    return true;
}

void Sposobnosti::Ability::switchOn(Object& gear) {
    working = gear.show();
}

bool Sposobnosti::Ability::checkEnd() {
    if (timeactive > 0 || sp != running)
        return false;
    sp = idle;
    timer = time;
    timeactive = 0;
    // Lets the next activation fire its first volley at once, whatever was left of the interval.
    localTimer = 0;
    setShown(working, false);
    setShown(stowed, true);
    return true;
}

void Sposobnosti::onStart() {
    Cam = requireNamed("Main Camera");
    // Has to come before the timing is worked out, which depends on the car number.
    CarSelect::load();
    const AbilityTiming timing = drivenAbilityTiming();
    first.prepare('1', timing.time1, timing.active1);
    second.prepare('2', timing.time2, timing.active2);
    showFittedParts();
    Car::SuperControl = 1;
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

    // Answered before the active period is looked at, so a granted ability already acts in this
    // same step.
    if (first.answerRequest())
        beginFirst();
    if (second.answerRequest())
        beginSecond();

    if (timeactive1 > 0) {
        runFirst();
        // A turret counts its own shots instead.
        if (!first.stowed)
            timeactive1 -= 1;
        --first.localTimer;
    }
    if (first.checkEnd())
        endFirst();
    if (timeactive2 > 0) {
        runSecond();
        timeactive2 -= 1;
        --second.localTimer;
    }
    if (second.checkEnd())
        endSecond();
}

void Sposobnosti::showReadiness(bool ready) {
    setShown(gear.laser, ready && installed(Part::ZizeLaser));
    // The turret stands for its two hatches as well: where it is present, both of them must be
    // too.
    if (ready && gear.turrel) {
        gear.turrelKD1->hide();
        gear.turrelKD2->setActive(sp1 == idle);
    }
}
