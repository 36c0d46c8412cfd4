#pragma once

#include "engine/core/shared.h"
#include "profile/levels/level_sets.h"

#include <span>

// Stars open sets, levels, cars and weapons. Records give up to three for a level, and long-term tasks the rest.
namespace LevelInfo {

/// All that the game can give.
constexpr int allStars = 73;

/// Wins over each boss of `bossId::ranked`.
inline std::array<int, 8>& BossRecord = engine::shared<std::array<int, 8>>();
/// Stars that a save may hold for car sets 1 to 4. Nothing in the game awards them.
inline std::array<int, 4>& SetRecord = engine::shared<std::array<int, 4>>();

/// A number that earns a star at each of its thresholds.
struct Tally {
    int value = 0;
    std::span<const int> thresholds;

    int stars() const;
    /// The next threshold, or the value itself once all are reached.
    int target() const;
};

/// Everything that earns stars, as it stands now.
struct Tallies {
    // The records, of three stars each
    Tally Survival1Stars, Shooter1Stars, Shooter2Stars;
    std::array<Tally, bossId::ranked.size()> BossStars{};
    // The long-term tasks: ten stars for experience, and five for each of the others
    Tally SumExpStars, MaxCarLvlStars, EnemyCarsStars, ZombieKillsStars, SumSkinsStars, DailyObjectivesStars,
        BoxesStars;
};
Tallies tallies();

/// The record of a level; it has no thresholds in the sets that keep none.
Tally levelRecord(int set, int number);
/// The stars that the records of a set have given.
int SetStar(const LevelSet& set);

/// Reads set progress, records and the tasks' counters from the save.
void loadProgress();
/// Counts the cars and paints that the player owns, and then the stars.
void SkinKol();

} // namespace LevelInfo
