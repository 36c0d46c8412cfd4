/*
 * Covers the ground with square cells and finds the hero's walks by a breadth-first flood. Which
 * cells he fits in is worked out once, in the constructor. `floodFrom` then records for each cell
 * it reaches the steps from the start and the cell before it, and `routeTo` only reads those
 * records. One flood therefore serves many goals, but it has to come first.
 */
#include "playtest/autoplay/walk_grid.h"

#include "engine/engine.h"
#include "shooter/hero/player.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float cellSize = 0.1f;
constexpr float clearance = Player::radius + 0.03f;
constexpr LayerMask solids = 1u << layers::walls | 1u << layers::obstacles;
constexpr int lookAhead = 3;

} // namespace

// The ground and the solids have to be in the scene already.
WalkGrid::WalkGrid() {
    const Bounds ground = findTagged(tags::Ground)->get<Sprite>().bounds();
    origin_ = ground.min;
    columns_ = roundToInt(ground.size().x / cellSize);
    rows_ = roundToInt(ground.size().y / cellSize);
    free_.resize(static_cast<std::size_t>(columns_) * rows_);
    // The outermost cells stay blocked, so every free one has all its neighbours.
    for (int row = 1; row < rows_ - 1; ++row)
        for (int cell = row * columns_ + 1; cell < (row + 1) * columns_ - 1; ++cell)
            free_[cell] = physics::overlapCircle(centreOf(cell), clearance, solids).empty();
}

int WalkGrid::cellAt(Vec2 point) const {
    // Rounding down matters left of the origin: -0.05 gives column -1, which is outside, where
    // truncation would give column 0.
    const int column = floorToInt((point.x - origin_.x) / cellSize);
    const int row = floorToInt((point.y - origin_.y) / cellSize);
    return column < 0 || column >= columns_ || row < 0 || row >= rows_ ? none : row * columns_ + column;
}

Vec2 WalkGrid::centreOf(int cell) const {
    const int column = cell % columns_;
    const int row = cell / columns_;
    return origin_ + Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} * cellSize;
}

bool WalkGrid::free(Vec2 point) const {
    const int cell = cellAt(point);
    return cell != none && free_[cell];
}

// Only free cells are returned, and the reach is measured to their centres.
std::vector<int> WalkGrid::cellsNear(Vec2 point, float reach) const {
    std::vector<int> cells;
    for (float y = -reach; y <= reach; y += cellSize)
        for (float x = -reach; x <= reach; x += cellSize)
            if (const Vec2 spot = point + Vec2{x, y}; free(spot) && distance(centreOf(cellAt(spot)), point) <= reach)
                cells.push_back(cellAt(spot));
    return cells;
}

void WalkGrid::floodFrom(Vec2 start) {
    steps_.assign(free_.size(), none);
    previous_.assign(free_.size(), none);
    // Pressed against a wall, he stands in a blocked cell.
    std::vector<int> queue = cellsNear(start, 2 * cellSize);
    for (int cell : queue)
        steps_[cell] = 0;
    // The queue grows during the loop, hence the index. Cells leave it in order of steps, so the
    // first visit to a cell is by a shortest way.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        // A diagonal counts as one step like any other, so route lengths come out short on
        // slanting ways.
        for (int offset : {1, -1, columns_, -columns_, columns_ + 1, columns_ - 1, 1 - columns_, -1 - columns_}) {
            const int next = cell + offset;
            if (!free_[next] || steps_[next] != none)
                continue;
            steps_[next] = steps_[cell] + 1;
            previous_[next] = cell;
            queue.push_back(next);
        }
    }
}

std::optional<WalkGrid::Route> WalkGrid::routeTo(Vec2 goal, float reach) const {
    int end = none;
    for (int cell : cellsNear(goal, reach))
        if (steps_[cell] != none && (end == none || steps_[cell] < steps_[end]))
            end = cell;
    if (end == none)
        return {};
    // The goal is beside him already, so he heads for the point itself and not for a cell's
    // centre.
    if (steps_[end] == 0)
        return Route{0, goal};

    // Goes back along the route to a cell three steps from the start. An end 10 steps away gives a
    // length of 1 and the centre of the third cell; an end 2 steps away is itself the next point.
    int cell = end;
    while (steps_[cell] > lookAhead)
        cell = previous_[cell];
    return Route{static_cast<float>(steps_[end]) * cellSize, centreOf(cell)};
}

} // namespace playtest
