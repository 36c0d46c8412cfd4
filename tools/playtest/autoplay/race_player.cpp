/*
 * Turns the driving plan into touches on the race pads. The car is read afresh each frame, but the
 * road is sighted and the manoeuvre reconsidered only every 0.06 s of game time; in between, the
 * standing plan is followed as it ages. Steering, pedal and the two abilities have a finger each,
 * so all can be held at once.
 */
#include "playtest/autoplay/race_player.h"

#include "engine/core/time.h"
#include "profile/cars/cars.h"
#include "profile/main_menu.h"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

/// Seconds between two looks at the road.
constexpr double glance = 0.06;

// Added to `firstFinger` to make an id, so these have to stay below `fingerCount`.
enum Finger { Steering, Pedal, FirstAbility, SecondAbility };

/// Where an enemy has to be, from the car, for an ability to be worth using.
constexpr Bounds inLine{{0.5f, -0.45f}, {6, 0.45f}};
constexpr Bounds closeInLine{{0.5f, -0.45f}, {3, 0.45f}};
// An enemy 4 ahead and 0.2 aside is in this range, but too far off for `closeInLine`.
constexpr Bounds flameRange{{0.5f, -0.3f}, {4.3f, 0.3f}};
constexpr Bounds ahead{{0.5f, -1}, {6, 1}};
constexpr Bounds farAhead{{3.5f, -1.5f}, {6, 1.5f}};
constexpr Bounds nearby{{-2, -2}, {2.8f, 2}};
constexpr Bounds behind{{-3, -0.8f}, {0.5f, 0.8f}};
constexpr Bounds anywhere{{-3, -4}, {5.5f, 4}};

struct Tactics {
    int car;
    Bounds first;
    Bounds second;
};

// `first` goes with the "ready1" ability and `second` with "ready2". A car without a row here uses
// no abilities.
constexpr auto tactics = std::to_array<Tactics>({
    {carNumber::Razudu, inLine, nearby},
    {carNumber::Rozedor, closeInLine, farAhead},
    {carNumber::Zeziz, inLine, ahead},
    {carNumber::Vrell, anywhere, inLine},
    {carNumber::Zize, inLine, ahead},
    {carNumber::Zuvudo, inLine, flameRange},
    {carNumber::HotRod, behind, anywhere},
    {carNumber::Collector, anywhere, ahead},
    {carNumber::Tanker, nearby, behind},
});

/// Keeps a finger on a zone, or off the screen.
void hold(Controls& hands, Finger finger, std::optional<Rect> zone) {
    const int id = Autoplayer::firstFinger + finger;
    if (!zone)
        hands.fingerUp(id);
    else if (hands.fingerIsDown(id))
        hands.fingerMove(id, zone->centre());
    else
        hands.fingerDown(id, zone->centre());
}

std::optional<Rect> padFor(int direction, Rect positive, Rect negative) {
    return direction == 0 ? std::nullopt : std::optional(direction > 0 ? positive : negative);
}

} // namespace

void RacePlayer::play(Driver& driver) {
    // This refreshes everything but `builtUp`, which lives on only through the call to `drive`
    // below.
    car_.feelPlayersCar();
    if (time::game() >= nextLook_) {
        nextLook_ = time::game() + glance;
        road_ = lookAtRoad(driver.runtime());
        // The standing plan goes in as the one to beat, so that a new look does not throw it away
        // for a trifling gain.
        manoeuvre_ = chooseManoeuvre(car_, road_, manoeuvre_, dice_);
    }

    Controls& hands = driver.controls();
    const CarControls pads(MainMenu::buttons);
    // Time 0 is always now, because `age` takes the frame's time off what is left of the plan.
    const int steering = car_.steeringFor(manoeuvre_.laneIn(0));
    const int pedal = manoeuvre_.pedalIn(0);
    hold(hands, Steering, padFor(steering, pads.left(), pads.right()));
    hold(hands, Pedal, padFor(pedal, pads.throttle(), pads.brake()));
    useAbilities(hands, pads);
    // It has to be given the same steering as the pads, every frame, or the remembered build-up
    // drifts away from the real car's.
    car_.drive(steering, pedal, time::frame());
    manoeuvre_.age(time::frame());
}

void RacePlayer::useAbilities(Controls& hands, const CarControls& pads) const {
    const auto style = std::ranges::find(tactics, CarSelect::carnumber, &Tactics::car);
    if (style == tactics.end())
        return;
    const auto useAbility = [&](Finger finger, const char* readySign, Bounds reach, Rect pad) {
        const bool worthIt = findNamed(readySign) && std::ranges::any_of(road_, [&](const Sighting& thing) {
                                 // Only things with a `quarry` count, so shells, barrels and
                                 // pick-ups in range do not set off an ability.
                                 return thing.quarry > 0 && reach.contains(thing.position - car_.position);
                             });
        hold(hands, finger, worthIt ? std::optional(pad) : std::nullopt);
    };
    useAbility(FirstAbility, "ready1", style->first, pads.ability1());
    useAbility(SecondAbility, "ready2", style->second, pads.ability2());
}

} // namespace playtest
