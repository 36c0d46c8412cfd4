#pragma once

#include "profile/levels/vocabulary.h"

#include <string_view>

namespace LevelInfo {

struct BossRank {
    const char* id;
    int skulls;
    int batteries;
    const char* resource;
    int amount;
};

/// Null without a boss, and for the hunt's bosses, whose level pays in money.
inline const BossRank* bossRank(std::string_view boss) {
    // clang-format off
    static constexpr auto ranks = std::to_array<BossRank>({
        {bossId::Zeziz,     1,  1, "SteelSheets",    1},
        {bossId::Collector, 1,  2, "SteelSheets",    2},
        {bossId::Tanker,    2,  2, "SteelSheets",    3},
        {bossId::APC,       2,  3, "ArmoredPlates",  1},
        {bossId::Tank1,     3,  4, "ArmoredPlates",  2},
        {bossId::Tank2,     4,  5, "ArmoredPlates",  3},
        {bossId::Tank3,     4,  8, "ArmoredPlates",  3},
        {bossId::Tank4,     5, 10, "CompositeArmor", 1},
    });
    // clang-format on
    for (const BossRank& rank : ranks)
        if (rank.id == boss)
            return &rank;
    return nullptr;
}

} // namespace LevelInfo
