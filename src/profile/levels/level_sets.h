#pragma once

#include "profile/levels/vocabulary.h"

#include <string>

namespace LevelInfo {

struct LevelSet {
    int number;
    const char* name;
    int levels;
    /// Its place among the tiles of the level-set screen, from 0.
    int tile;
    /// The stars that open it.
    int Setstars;
    /// The stars that its records can give.
    int maxStars;
};

// clang-format off
inline constexpr auto levelSets = std::to_array<LevelSet>({
    //   name        levels tile stars maxStars
    { 1, "Rozedor",      8,   0,   0,   0},
    { 2, "Zeziz",       12,   1,   5,   0},
    { 3, "Vrell",       12,   2,  15,   0},
    { 4, "ZIZE",        12,   3,  20,   0},
    { 5, "Zuvudo",      12,   4,  30,   0},
    { 7, "Challenge",    1,   7,  10,   3},
    { 8, "Shooter",      2,   6,   1,   6},
    { 9, "Boss-fight",   8,   8,   3,  24},
    {10, "Events",       2,   9,   0,   0},
});
// clang-format on
/// There is room for this many sets, each with a tile on the level-set screen.
constexpr int Levels_Set = 12;

/// Null for a vacant tile.
const LevelSet* setOnTile(int tile);
/// The set `levelSet`, which the garage keeps to those that exist.
const LevelSet& chosenSet();

/// The key that a set's progress is saved under.
std::string progressKey(int set);

bool isCarSet(const LevelSet& set);
/// The furthest level that the player has come to. Sets without progress count as reached to their end.
int progressIn(const LevelSet& set);
/// It is a car set, and the one before it is still to be finished.
bool previousSetUnfinished(const LevelSet& set);
bool setLocked(const LevelSet& set);

/// The stars that a location or a boss fight asks for; 0 for other levels.
int starsToOpen(const LevelSet& set, int number);
/// Progress, stars and the event windows all allow this level.
bool levelReached(const LevelSet& set, int number);
/// It cannot be started. The stars of a set's first level are left to the set's own lock.
bool levelLocked(const LevelSet& set, int number);

} // namespace LevelInfo
