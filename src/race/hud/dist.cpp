/*
 * Sets the holder at the level's distance, then turns its gap to the camera into the shared
 * FinDist each frame. Without a distance the finish line is hidden, and outside a challenge the
 * whole holder is too.
 */
#include "race/hud/dist.h"

#include "profile/levels/level_info.h"

#include <algorithm>

using namespace engine;

void Dist::onStart() {
    Cam = requireNamed("Main Camera");
    const bool hasDistance = LevelInfo::Distance > 0;
    if (!hasDistance || !LevelInfo::Boss.empty())
        FinishLine->hide();
    if (hasDistance || LevelInfo::levelSet == setNumber::Challenge) {
        object().setLocalPosition({static_cast<float>(LevelInfo::Distance), 0});
    } else {
        object().hide();
        FinDist = 0;
    }
}

void Dist::onFrame() {
    const int ahead = roundToInt(object().x() / 10 - Cam->x() / 10);
    // With the holder at 0 and the camera at 120, ahead is -12: a challenge reads 12, any other
    // level 0.
    FinDist = LevelInfo::levelSet == setNumber::Challenge ? -ahead : std::max(ahead, 0);
}
