#pragma once

#include "race/enemies/enemy_kind.h"

#include <optional>
#include <string_view>
#include <vector>

struct TrafficRow {
    EnemyKind kind;
    int weight;
    /// The lowest difficulty at which it comes.
    int fromHard = 0;
};

/// What a faction sends at a difficulty, in the order of the draw. An unknown faction sends nothing.
std::vector<TrafficRow> trafficOf(std::string_view faction, int difficulty);

/// Nothing for an unknown id.
std::optional<EnemyKind> bossKind(std::string_view boss);

constexpr int escortRolls = 5;
/// What joins a boss on a roll below `escortRolls`.
std::vector<EnemyKind> escortsOf(std::string_view boss, int roll);
