#pragma once

#include "engine/core/object.h"

namespace scenes {

enum class WallKind {
    Brick,
    Concrete,
    Planks,
    SheetMetal,
    Hedge,
    /// A road block.
    Barriers,
    /// Low: they are seen and shot over.
    Sandbags,
    // Thick ones, made of props in a row.
    Boulders,
    SnowPines,
    Junk,
};

/// Adds one straight stretch of wall.
void addWall(engine::Object& parent, WallKind kind, engine::Vec2 from, engine::Vec2 to);

} // namespace scenes
