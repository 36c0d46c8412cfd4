/*
 * Sets a bar's width each frame: 15 points of a 60 cap give a quarter of fullScale.x.
 */
#include "garage/stats/tth_bar.h"

#include "garage/stats/stat_points.h"
#include "profile/cars/cars.h"

using namespace engine;

void tthBar::onFrame() {
    const float share = static_cast<float>(MainMenu::curStat[stat]) / static_cast<float>(stat_points::capOf(stat));
    object().setLocalScale({clamp01(share) * fullScale.x, fullScale.y});
}
