/*
 * Keeps the shared choice of set and level, the saved choice and the screens in step. It compares
 * the choice with what was handled last on each frame, and a difference triggers the refresh. The
 * set goes first, because its refresh may pick another level and resets LastLev, which makes the
 * level refresh follow in the same frame. That second step fills the shared level data before the
 * view draws from it.
 */
#include "profile/levels/panel/level_panel.h"

#include "engine/save/prefs.h"
#include "profile/levels/boss_table.h"
#include "profile/levels/level_info.h"
#include "profile/levels/results.h"
#include "profile/levels/stars.h"
#include "profile/loading.h"
#include "profile/saving.h"

using namespace engine;

namespace LevelInfo {
namespace {

// Reads Boss, so it has to follow the hand-off of the row. A boss without a rank, or no boss,
// writes zeros and an empty type, which clears the reward of the level shown before.
void handOffBossReward() {
    const BossRank* rank = bossRank(Boss);
    Results::BossBattery = rank ? rank->batteries : 0;
    Results::BossResourcesType = rank ? rank->resource : "";
    Results::BossResourcesNum = rank ? rank->amount : 0;
}

} // namespace

void Panel::onStart() {
    loadProgress();
    profile::loadLanguage();
    catalogue_ = std::make_unique<Catalogue>();

    levelSet = profile::load("levelSet", 1);
    level = profile::load("level", 1);
    // A saved pair may have no row in the catalogue. Both numbers then go back to 1, since a level
    // number means nothing without its set.
    if (!catalogue_->find(levelSet, level)) {
        levelSet = level = 1;
        // The saved lock was that of the set which is gone.
        MainMenu::LockedSet = false;
        prefs::writeInt("LockedSet", 0);
    }

    // LastSet at 0 matches no set, so the first frame refreshes the set and then the level, even
    // though neither was touched.
    load = true;
    LastSet = 0;
    updateEventsOnStart = true;
    AirEvent = ArmEvent = false;
}

void Panel::onFrame() {
    if (MainMenu::MenuScreen == menuScreen::Tasks)
        tasks_.TaskText();
    if (load) {
        // Lowered before the work, so a request raised during it is kept for the next frame.
        load = false;
        SkinKol();
        sets_.drawLocks();
        tasks_.draw();
    }
    sets_.drawEvents();
    if (LastSet != levelSet)
        refreshSet();
    // Touching the set that is chosen already changes nothing, now or when an event window next redraws the panel.
    if (LevelStatus == status::SetChanged)
        LevelStatus = status::None;
    if (LastLev != level)
        refreshLevel();
}

void Panel::refreshSet() {
    const LevelSet& set = chosenSet();
    // Only a change of set by the player picks a new level; a redraw keeps the current one. A car
    // set opens at its next unbeaten level, held within the set: progress 9 of 8 levels gives 8.
    // Other sets open at level 1.
    if (LevelStatus == status::SetChanged)
        level = isCarSet(set) ? std::clamp(progressIn(set), 1, set.levels) : 1;
    profile::store(LastSet, "levelSet", levelSet);
    LevelNum = set.levels;
    LastLev = 0;
    sets_.draw(set);
}

void Panel::refreshLevel() {
    const Level* row = catalogue_->find(levelSet, level);
    // LastLev is left as it was, so the lookup is tried again on the next frame, and the level
    // handed off before stays in place.
    if (!row)
        return;
    profile::store(LastLev, "level", level);
    handOff(*row);
    handOffBossReward();
    // Must be set before the draw, which reads it to choose between requirements and star goals.
    MainMenu::LockedLev = levelLocked(chosenSet(), level);
    levels_.draw(chosenSet());
    // Next becomes NextStart only here, after the new level's data is in place.
    if (LevelStatus == status::Next)
        LevelStatus = status::NextStart;
}

} // namespace LevelInfo
