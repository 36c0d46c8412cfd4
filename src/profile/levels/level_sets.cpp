/*
 * Answers which sets and levels are open, from the table of sets, the saved progress, the star
 * count and the two event flags. Nothing here changes that state, so an answer holds just until
 * one of them moves. A set's lock looks at stars and the set before it; a level's lock looks at
 * progress, the level's own stars and the event window.
 */
#include "profile/levels/level_sets.h"

#include "profile/levels/level_info.h"

#include <algorithm>

namespace LevelInfo {
namespace {

// By level
constexpr std::array Set8stars{1, 8};
// One entry for each boss fight, read at level number minus 1: the third fight asks for 15 stars.
// A new boss level needs an entry here too, or at() throws.
constexpr std::array Set9stars{3, 10, 15, 20, 25, 30, 35, 40};

bool windowShut(const LevelSet& set, int number) {
    return set.number == setNumber::Events && !(number == eventLevel::Airdrop ? AirEvent : ArmEvent);
}

} // namespace

const LevelSet* setOnTile(int tile) {
    // The tile is a position on the screen and not the set number: tile 7 holds set 7, but tile 6
    // holds set 8. Tiles 5, 10 and 11 match no row and give null.
    const auto set = std::ranges::find(levelSets, tile, &LevelSet::tile);
    return set != levelSets.end() ? &*set : nullptr;
}

const LevelSet& chosenSet() {
    const auto set = std::ranges::find(levelSets, levelSet, &LevelSet::number);
    return set != levelSets.end() ? *set : levelSets.front();
}

std::string progressKey(int set) {
    return "Set" + std::to_string(set) + "progress";
}

bool isCarSet(const LevelSet& set) {
    return set.number <= setNumber::LastCarSet;
}

int progressIn(const LevelSet& set) {
    // SetProgress has the indices 0 to 9, so set 10 has no place in it; hasProgress has to be
    // asked before the unchecked index. A finished set gives one more than its number of levels.
    return hasProgress(set.number) ? SetProgress[set.number] : set.levels;
}

bool previousSetUnfinished(const LevelSet& set) {
    return isCarSet(set) && set.number > 1 && !setFinished(set.number - 1);
}

bool setLocked(const LevelSet& set) {
    // Both conditions must be met. Set 2 stays locked with 5 stars while set 1 is unfinished, and
    // also with set 1 finished but only 4 stars.
    return (set.Setstars > 0 && stars < set.Setstars) || previousSetUnfinished(set);
}

int starsToOpen(const LevelSet& set, int number) {
    if (set.number == setNumber::Locations)
        return Set8stars.at(number - 1);
    return set.number == setNumber::Bosses ? Set9stars.at(number - 1) : 0;
}

bool levelLocked(const LevelSet& set, int number) {
    // The first level skips the star test here, but levelReached applies it. With 2 stars and a
    // progress of 1, boss fight 1 is not locked, yet it does not count as reached, since it asks
    // for 3.
    const int needed = number > 1 ? starsToOpen(set, number) : 0;
    return number > progressIn(set) || (needed > 0 && stars < needed) || windowShut(set, number);
}

bool levelReached(const LevelSet& set, int number) {
    // The range test has to come first: it keeps tiles beyond the set's end away from the star
    // arrays, whose at() would throw.
    return number <= set.levels && !levelLocked(set, number) && stars >= starsToOpen(set, number);
}

} // namespace LevelInfo
