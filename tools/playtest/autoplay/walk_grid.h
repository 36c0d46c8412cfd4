#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <vector>

namespace playtest {

/// Where the hero can stand in the running on-foot scene, and the shortest ways there from one spot.
class WalkGrid {
public:
    /// Surveys the ground's walls and props.
    WalkGrid();

    bool free(engine::Vec2 point) const;
    /// Finds the ways from this spot, for `routeTo`.
    void floodFrom(engine::Vec2 start);

    struct Route {
        float length;
        /// A point a few steps along it.
        engine::Vec2 next;
    };
    /// To anywhere within `reach` of the goal; nothing when there is no way.
    std::optional<Route> routeTo(engine::Vec2 goal, float reach) const;

private:
    static constexpr int none = -1;

    int cellAt(engine::Vec2 point) const;
    engine::Vec2 centreOf(int cell) const;
    std::vector<int> cellsNear(engine::Vec2 point, float reach) const;

    engine::Vec2 origin_;
    int columns_;
    int rows_;
    std::vector<char> free_;
    /// For each cell: its steps from the start, and the cell before it.
    std::vector<int> steps_;
    std::vector<int> previous_;
};

} // namespace playtest
