/*
 * Turns tables of throws into spawned pieces, with a random angle for each throw. `fling` does the
 * spawning, and `caltrops` and `mines` combine several patterns around one origin.
 */
#include "race/abilities/scatter.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"

using namespace engine;

namespace scatter {
namespace {

// clang-format off
constexpr Throw frontFan[]  = {{0, 85, 95},   {0.2f, 80, 90},   {0.3f, 70, 80},   {-0.2f, 90, 100},   {-0.3f, 100, 110}};
constexpr Throw farFan[]    = {{0, 85, 95},   {0.2f, 80, 90},   {0, 70, 80},      {-0.2f, 90, 100},   {0, 100, 110}};
constexpr Throw rearFan[]   = {{0, -85, -95}, {0.2f, -80, -90}, {0.3f, -70, -80}, {-0.2f, -90, -100}, {-0.3f, -100, -110}};
constexpr Throw narrowFan[] = {{0, 85, 95},   {0.2f, 80, 90},   {-0.2f, 90, 100}};
constexpr Throw flanks[] = {
    {0, -10, 10},  {0, 10, 20},   {0, 20, 30},   {0, 30, 50},   {0, 50, 70},
    {0, -20, -10}, {0, -30, -20}, {0, -50, -30}, {0, -70, -50},
    {0, 170, 190}, {0, 190, 200}, {0, 200, 210}, {0, 210, 230}, {0, 230, 250},
    {0, 160, 170}, {0, 150, 160}, {0, 130, 150}, {0, 110, 130},
};
// clang-format on

} // namespace

void fling(const Template& piece, Vec2 origin, std::span<const Throw> pattern) {
    // The angle is negated because the table counts clockwise: {0, 85, 95} gives a rotation from
    // -95 to -85, around the -90 that points up the road.
    for (const Throw& one : pattern)
        spawn(piece, origin + Vec2{0, one.dy}, static_cast<float>(-random::integer(one.from, one.to)));
}

void caltrops(const Template& spike, const Template& spike2, Vec2 origin) {
    fling(spike, origin, frontFan);
    // Three waves of five, with the five in front, five behind and 18 on the flanks, add up to 43.
    for (int wave = 0; wave < 3; ++wave)
        fling(spike2, origin, farFan);
    fling(spike, origin, rearFan);
    fling(spike, origin, flanks);
}

void mines(const Template& mine, const Template& mine2, Vec2 origin, int nearMines) {
    // Takes the throws from the start of the table, so their order matters: with 4 the rightmost
    // one, at -0.3, is left out. `nearMines` must not exceed the table's five entries.
    fling(mine, origin, std::span(frontFan).first(nearMines));
    fling(mine2, origin, narrowFan);
}

} // namespace scatter
