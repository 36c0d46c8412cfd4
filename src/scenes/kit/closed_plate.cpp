#include "scenes/kit/closed_plate.h"

#include <algorithm>

using namespace engine;

namespace scenes {
namespace {

constexpr Color dimmed{0.55f, 0.55f, 0.55f};
/// In points: the shutter's picture, which holds eight slats, and the least rail under it.
constexpr float shutterTile = 88, leastRail = 7;

} // namespace

void addClosedPlate(const Layout& screen, Rect area, Rect face) {
    screen.plate(area, Plate::Button, dimmed);
    screen.fill(face, palette::darkSteel);
    const float rail = std::max(0.14f, screen.points(leastRail) / screen.size(face).y);
    const float shutter = 1 - rail;
    screen.tiles("garage/levels/cover", face.part({0, 0, 1, shutter}), shutterTile);
    screen.hazardStrip(face.part({0, shutter, 1, rail})).color = dimmed.withAlpha(0.8f);
    screen.icon("ui/icons/bolt", face.part({0.2f, shutter * 0.2f, 0.6f, shutter * 0.6f}), dimmed * 1.3f);
}

} // namespace scenes
