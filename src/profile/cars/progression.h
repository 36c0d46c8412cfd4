#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/text.h"

#include <array>

namespace MainMenu {

constexpr int maxEnhance = 20;

/// The stat screen's objects that show the next enhancement.
struct EnhancementView {
    /// One icon for each resource, scrap metal first.
    std::array<engine::Ref<engine::Object>, 4> enchanceRes;
    /// Its x scale runs from 0 to 1.
    engine::Ref<engine::Object> enchanceBar;
    engine::Ref<engine::Text> resetText, enchanceText, enchanceResNumText;
};
/// Filled in by the scene that has these objects.
inline EnhancementView& enhancementView = engine::shared<EnhancementView>();

/// What `CarLvl` worked out last.
inline int& lvl = engine::shared(0);

/// Sets `lvl` to the level of a car with that experience and enhancement, and keeps the highest level reached.
void CarLvl(int E, int enchanced);
/// Works out every car's level.
void updateLevels();
/// Sums the points that each car has spent, copies the chosen car's numbers, and prices its next enhancement.
void CurrentCarTTH();
/// Saves every car's enhancement and stat points.
void SaveTTH();

} // namespace MainMenu
