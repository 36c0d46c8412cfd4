/*
 * Drives the goal bar on the levels that levelHasGoal names. onStart refills the shared quota on
 * every level; elsewhere it then shrinks both objects to no width and calls remove.
 */
#include "race/hud/score_bar.h"

#include "profile/levels/level_info.h"
#include "race/car/car.h"

using namespace engine;

bool ScoreBar::levelHasGoal() {
    return LevelInfo::LevelName == levelName::Vrell || LevelInfo::LevelName == levelName::FixTruck;
}

void ScoreBar::onStart() {
    bonuslevVrell = goal;
    if (levelHasGoal())
        return;
    sprite->setLocalScale({0, 1});
    fon->setLocalScale({0, 1});
    remove();
}

void ScoreBar::onFrame() {
    // With 15 of the quota left the bar is 45 long; a truck at half health gives 30.
    const float reached = LevelInfo::LevelName == levelName::Vrell ? static_cast<float>(goal - bonuslevVrell)
                                                                   : goal * Car::currentHP / Car::HP;
    sprite->setLocalScale({reached, 1});
}
