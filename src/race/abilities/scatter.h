#pragma once

#include "engine/core/object.h"

#include <span>

/// The patterns in which abilities throw things from the car.
namespace scatter {

struct Throw {
    /// To the left of the car's middle.
    float dy;
    /// The piece is turned clockwise by a whole number of degrees between these: 90 is up the road.
    int from;
    int to;
};

/// Spawns one copy of `piece` for each throw.
void fling(const engine::Template& piece, engine::Vec2 origin, std::span<const Throw> pattern);

constexpr Throw ahead[] = {{0, 80, 100}};
constexpr Throw salvo[] = {{0.2f, 86, 88}, {-0.2f, 92, 94}, {0, 90, 90}};

/// 43 caltrops all round the car, most of them ahead.
void caltrops(const engine::Template& spike, const engine::Template& spike2, engine::Vec2 origin);
/// A fan of `nearMines` mines, at most five, and three more beyond it.
void mines(const engine::Template& mine, const engine::Template& mine2, engine::Vec2 origin, int nearMines);

} // namespace scatter
