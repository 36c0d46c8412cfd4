/*
 * Settles when a stage is won or lost and how far a set has been beaten, all on state that the
 * scenes share. A win goes through winStage, which moves the status and the stage number on
 * together. Progress is raised and saved by advanceSet, and setFinished later compares it with the
 * set's length in levelSets.
 */
#include "profile/levels/level_info.h"

#include "engine/core/time.h"
#include "profile/levels/level_sets.h"
#include "profile/saving.h"

#include <algorithm>
#include <fmt/core.h>

namespace LevelInfo {

bool winsCar() {
    using namespace levelName;
    return LevelName == Rozedor || LevelName == Wrecker || LevelName == Vrell || LevelName == FixTruck ||
           LevelName == Mafia;
}

bool stageLost() {
    return LevelStatus == status::Lost || LevelStatus == status::LostRestart || LevelStatus == status::LostMenu;
}

bool winStage() {
    // The status is tested before anything changes, so a second call for the same stage finds Won
    // and cannot raise scenenum twice. A stage that is lost stays lost.
    if (stageLost() || LevelStatus == status::Won || LevelStatus == status::Next)
        return false;
    LevelStatus = status::Won;
    ++scenenum;
    engine::time::setScale(1);
    return true;
}

bool hasProgress(int set) {
    return (set >= 1 && set <= setNumber::LastCarSet) || set == setNumber::Bosses;
}

void advanceSet(int set) {
    profile::raise(SetProgress.at(set), progressKey(set));
}

bool setFinished(int set) {
    const auto row = std::ranges::find(levelSets, set, &LevelSet::number);
    // Progress names the next unbeaten level, so it runs past the end once the last one is beaten:
    // in a set of 8 levels, 8 is unfinished and 9 is finished. A number without a row stops at the
    // first test and does not reach at(), which throws when out of range.
    return row != levelSets.end() && SetProgress.at(set) > row->levels;
}

std::string bossRecordKey(std::string_view boss) {
    // The array counts from 0 and the keys from 1, so the first ranked boss gets Boss1Record. The
    // order of the ranked bosses therefore decides which saved record belongs to whom.
    for (std::size_t i = 0; i < bossId::ranked.size(); ++i)
        if (boss == bossId::ranked[i])
            return fmt::format("Boss{}Record", i + 1);
    return {};
}

} // namespace LevelInfo
