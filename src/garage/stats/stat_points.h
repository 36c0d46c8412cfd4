#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "garage/control/garage_screen.h"

namespace stat_points {

constexpr int lastStat = 5;

/// The most points that a `carStat` takes.
int capOf(int stat);

/// In batteries.
constexpr int resetPrice = 30;

/// Values of `MainMenu::current`, besides the stats' own numbers.
constexpr int resetRow = 0, enhanceRow = -10;

constexpr engine::Rect rowZone(int stat) {
    return {0.1f, 0.18f + 0.06f * static_cast<float>(stat), 0.8f, 0.06f};
}
constexpr engine::Rect resetZone{0.06f, 0.63f, 0.4f, 0.095f};
constexpr engine::Rect enhanceZone{0.46f, 0.63f, 0.48f, 0.095f};

/// Where the row marker stands in its holder, whose x runs up the screen and whose y runs to the left.
constexpr engine::Vec2 markerPlace(int stat) {
    return {19 - 0.4f * static_cast<float>(stat), -1.809f};
}
/// The screen's width and height in that holder's units.
constexpr engine::Vec2 markerScreenSize{3.82f, 6.67f};

/// What keeps the player from acting on the selected row.
enum class Obstacle { None, NoSelection, Maximum, NoPoints, NoResources, NothingSpent, NoBatteries };
Obstacle obstacle();

/// What `MainMenu::TTH` redraws.
struct View {
    /// The two faces of the action strip. Each shows only while the player can afford it.
    engine::Ref<engine::Object> Improve, Reset;
    engine::Ref<engine::Object> CurrentTTH;
};
inline View& view = engine::shared<View>();

} // namespace stat_points

/// The touch zones of the screen that spends the chosen car's stat points, takes them back, and sells more.
class StatPointsScreen : public GarageScreen {
public:
    StatPointsScreen();

private:
    void onScreenGui() override;
};
