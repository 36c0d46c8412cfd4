#pragma once

#include "engine/core/geometry.h"

/// The touch zones that the garage's screens share, and the tiles of the level screens.
namespace garage_zones {

constexpr engine::Rect upLeft{0, 0.1f, 0.5f, 0.1f};
constexpr engine::Rect upRight{0.5f, 0.1f, 0.5f, 0.1f};
/// The way back from tuning and from the stat points.
constexpr engine::Rect upRightNarrow{0.75f, 0.1f, 0.25f, 0.1f};
constexpr engine::Rect downLeft{0, 0.9f, 0.5f, 0.1f};
constexpr engine::Rect downRight{0.5f, 0.9f, 0.5f, 0.1f};
/// Buys or applies the selection, on the tuning and stat screens.
constexpr engine::Rect actionStrip{0, 0.81f, 1, 0.073f};

// Tiles count from 0, row by row.

constexpr engine::Rect gridTile(engine::Rect first, int columns, int place) {
    const int column = place % columns;
    const int row = place / columns;
    return {first.x + first.w * static_cast<float>(column), first.y + first.h * static_cast<float>(row), first.w,
            first.h};
}

constexpr engine::Rect setTile(int place) {
    return gridTile({0.02f, 0.3f, 0.32f, 0.11f}, 3, place);
}

constexpr engine::Rect levelTile(int place) {
    // The last column stands a little apart.
    constexpr float columns[] = {0.05f, 0.275f, 0.5f, 0.73f};
    return gridTile({columns[place % 4], 0.3f, 0.225f, 0.1f}, 1, place / 4);
}

} // namespace garage_zones
