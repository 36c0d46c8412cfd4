/*
 * Turns taps on tiles into the chosen set or level, then calls `levselect` to bring the price up
 * to date. Tiles count from 0 and levels from 1. The fuel hint is refreshed in each GUI pass, tap
 * or no tap.
 */
#include "garage/levels/level_choice.h"

#include "garage/control/gestures.h"
#include "garage/levels/level_start.h"
#include "garage/zones.h"
#include "profile/bilingual.h"
#include "profile/fuel.h"
#include "profile/levels/level_info.h"
#include "profile/levels/level_sets.h"

using namespace engine;
using namespace LevelInfo;

SetTiles::SetTiles() : GarageScreen(menuScreen::LevelSets) {}

void SetTiles::onScreenGui() {
    for (int tile = 0; tile < Levels_Set; ++tile) {
        // Silent, because the tile may hold no set; the click follows only when one is found.
        if (!MainMenu::silentZone(garage_zones::setTile(tile)))
            continue;
        if (const LevelSet* set = setOnTile(tile)) {
            MainMenu::click();
            levelSet = set->number;
            LevelStatus = status::SetChanged;
            MainMenu::LockedSet = setLocked(*set);
        }
        // Must come after the lock is set, as `levselect` saves `LockedSet`.
        MainMenu::levselect();
    }
}

LevelTiles::LevelTiles(Object& hint, Text& hintText)
    : GarageScreen(menuScreen::Levels), RefillGasoline(hint), textRefillGasoline(hintText) {}

void LevelTiles::onScreenGui() {
    RefillGasoline->setActive(!MainMenu::enoughFuel());
    textRefillGasoline->text = Bilingual{"пополнить бензин", "refill gasoline"}.text();
    for (int number = 1; number <= LevelNum; ++number) {
        if (MainMenu::zone(garage_zones::levelTile(number - 1))) {
            level = number;
            MainMenu::levselect();
        }
    }
}
