#pragma once

#include "profile/bilingual.h"
#include "profile/levels/vocabulary.h"

#include <span>
#include <vector>

namespace LevelInfo {

/// The most levels that a set has.
constexpr int Levels_lev = 12;

struct Level {
    int set;
    int number;
    const char* LevelName;
    /// The enemies that the race sends.
    const char* Fraction;
    /// 1 to 5
    int Hard;
    /// To the finish line, or to where the boss comes; 0 where there is neither.
    int Distance;
    /// Paid on top of the reward for a set's furthest level.
    int FirstMoneyBonus;
    int MoneyReward;
    /// The longest wait for the next enemy and the next pick-up, in ticks.
    int EnemyRate;
    int BonusRate;
    /// Weights in the draw of a pick-up.
    int BulletChance;
    int HPChance;
    int RocketChance;
    const char* road;
    /// The car that has to drive, or 0 for the player's own.
    int Car = 0;
    const char* Boss = "";
    const char* Stage1 = stageKind::Race;
    const char* Stage2 = "";
    /// Where a stage on foot is played.
    const char* ground = "";
    const char* arena = "";
    /// Shown on each stage's start screen.
    const char* Tip1 = "";
    const char* Tip2 = "";
};

/// Every level, without tips, and the two events in their first variants.
std::span<const Level> levelTable();

/// The levels as one visit to the garage offers them: tips in the language of the moment, and the events rolled.
class Catalogue {
public:
    Catalogue();

    /// Null where a set has no such level.
    const Level* find(int set, int number) const;

private:
    std::vector<Level> Levels;
};

/// Tells the play scenes about a level, and puts it at its first stage.
void handOff(const Level& row);

} // namespace LevelInfo
