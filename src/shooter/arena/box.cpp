/*
 * Sets up the drop's smoke once, at the start: hidden outside the event levels, otherwise tinted
 * by looking up the player's car in a table.
 */
#include "shooter/arena/box.h"

#include "profile/cars/car_select.h"
#include "profile/cars/car_table.h"
#include "profile/levels/level_info.h"

using namespace engine;

namespace {

struct Signal {
    int car;
    Color smoke;
};

constexpr auto signals = std::to_array<Signal>({
    {carNumber::Razudu, {0.5f, 0.7f, 1, 0.8f}},
    {carNumber::Rozedor, {1, 0.4f, 0.4f, 0.8f}},
    {carNumber::Zeziz, {0.4f, 0.8f, 0.5f, 0.8f}},
    {carNumber::Vrell, {0.8f, 0.8f, 0.8f, 0.8f}},
    {carNumber::Zize, {0.8f, 0.7f, 0.5f, 0.8f}},
    {carNumber::Strm, {0.7f, 0.7f, 0.7f, 0.8f}},
    {carNumber::Zuvudo, {0.6f, 0.6f, 0.6f, 0.8f}},
    {carNumber::HotRod, {1, 0.5f, 0.3f, 0.8f}},
    {carNumber::Collector, {0.9f, 0.85f, 0.6f, 0.8f}},
});

} // namespace

void Box::onStart() {
    if (LevelInfo::levelSet != setNumber::Events) {
        SmokeGO->hide();
        return;
    }
    // A car without a row leaves the smoke in the colour it was built with, so a new car works
    // before it gets one.
    for (const Signal& signal : signals)
        if (signal.car == CarSelect::carnumber)
            Smoke->style.startColor = signal.smoke;
}
