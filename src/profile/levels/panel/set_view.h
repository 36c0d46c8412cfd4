#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "profile/levels/level_sets.h"

namespace LevelInfo {

/// The objects that follow the chosen set, on both the level-set screen and the levels screen.
struct SetView {
    /// The plain and the chosen look of each tile.
    std::array<engine::Ref<engine::Object>, Levels_Set> slotSet, AslotSet;

    struct SetArt {
        /// The set's background, its map of levels, and the padlock on its tile.
        engine::Ref<engine::Object> BgSet, LevSet, lockSet;
    };
    /// In the order of `levelSets`.
    std::array<SetArt, levelSets.size()> art;
    engine::Ref<engine::Object> BgSetLocked;

    engine::Ref<engine::Text> TextSetName, TextSetPrevSet;
    /// The stars that the set asks for, or once it is open, those that it has given.
    engine::Ref<engine::Text> TextSetStars;
    engine::Ref<engine::Object> IconSetStars;
    /// The stars that it has given, on the levels screen.
    engine::Ref<engine::Text> TextAllSetStars;
    engine::Ref<engine::Object> IconAllSetStars, IconPanelLevelStars;

    /// How many events are open, and the airdrop's and the hunt's countdowns.
    engine::Ref<engine::Text> TextMiniEventsNum, TextTimer1, TextTimer2;

    void draw(const LevelSet& chosen) const;
    void drawLocks() const;
    void drawEvents() const;
};

} // namespace LevelInfo
