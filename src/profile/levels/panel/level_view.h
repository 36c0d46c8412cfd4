#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "profile/levels/catalogue.h"
#include "profile/levels/level_sets.h"

namespace LevelInfo {

/// The objects of the levels screen that follow the chosen level.
struct LevelView {
    static constexpr int tilesInRow = 4;

    struct Tile {
        /// The cover of a level not reached, the chosen look, the tick and the padlock.
        engine::Ref<engine::Object> slotLev, AslotLev, completedLev, lockLev;
    };
    std::array<Tile, Levels_lev> tiles;
    /// The numbers on each row of tiles.
    std::array<engine::Ref<engine::Object>, Levels_lev / tilesInRow> numSlots;

    /// A background for each of `roadName::all`.
    std::array<engine::Ref<engine::Object>, roadName::all.size()> BgLev;
    engine::Ref<engine::Object> BgLevLocked;

    engine::Ref<engine::Text> TextLevName, TextLevStars, TextRecord;
    std::array<engine::Ref<engine::Object>, 5> Skull;

    /// What opens a locked level, or what earns an open one's stars.
    struct Condition {
        engine::Ref<engine::Text> TextCondition;
        engine::Ref<engine::Object> lockCondition;
        engine::Ref<engine::Drawable> StarCondition;
    };
    std::array<Condition, 3> conditions;

    /// The badge of a required car, and its picture of each car that a level can ask for.
    engine::Ref<engine::Object> LimitCar;
    struct CarPicture {
        int car;
        engine::Ref<engine::Object> picture;
    };
    std::vector<CarPicture> Limit;

    engine::Ref<engine::Object> iconBattery, iconSteelSheets, iconArmoredPlates, iconCompositeArmor;
    engine::Ref<engine::Text> TextRewardBattery, TextRewardResources;

    /// Draws the level that has just been handed off.
    void draw(const LevelSet& set) const;
};

} // namespace LevelInfo
