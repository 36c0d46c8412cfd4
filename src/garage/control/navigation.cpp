/*
 * Moves between screens by writing `poz` and `lev`, and refuses a way that is locked. A table
 * gives each screen its corner zones, the swipes that match them and the action behind both.
 * `navigate` takes one swipe for all the moves of the screen that is showing and then runs what
 * was tapped or swiped, while `stepBack` works from the grid position alone, without the table.
 */
#include "garage/control/navigation.h"

#include "garage/control/controller.h"
#include "garage/levels/level_start.h"
#include "profile/levels/level_info.h"

#include <ranges>

using namespace engine;
using namespace garage_zones;

namespace MainMenu {
namespace {

/// False, with a flash of the lock, when the way is locked.
bool passes(bool locked) {
    if (locked)
        LockAlert = 1;
    return !locked;
}

void toUpperRow() {
    lev = grid::upper;
}

void toUpperRowClearingTexts() {
    toUpperRow();
    clearItemTexts();
}

void toGroundRow() {
    lev = grid::ground;
}

void toHome() {
    poz = grid::home;
}

void toSettings() {
    poz = grid::settings;
}

void toCars() {
    poz = grid::cars;
    Activ();
}

/// A new player has no choices to make yet, and goes straight into the first level.
bool tutorialDue() {
    return LevelInfo::SetProgress[1] == 1;
}

// The price is cleared after `toCars`, which calls `Petol` through `Activ`, and before
// `StartLevel`, which charges whatever `curPetrol` holds.
void playByButton() {
    toCars();
    if (tutorialDue()) {
        curPetrol = 0;
        StartLevel();
    }
}

void playBySwipe() {
    toCars();
    if (tutorialDue())
        StartLevel();
}

void carsToHome() {
    toHome();
    Tun();
}

// `passes` also sets off the flash, so it is called once for an attempt and not as a mere query.
void carsToSets() {
    if (passes(LockedCar)) {
        poz = grid::levelSets;
        Tun();
    }
}

void carsToTuning() {
    if (passes(LockedCar)) {
        toUpperRow();
        Tun();
    }
}

// The selection goes first, so that the refreshes after it run with none.
void statsToTuning() {
    lev = grid::upper;
    current = noSelection;
    TTH();
    Activ();
    Tun();
}

void setsToLevels() {
    if (passes(LockedSet))
        poz = grid::levels;
    // Runs even when the lock refuses the move, unlike `Tun` in the moves that leave the cars.
    Activ();
}

void levelsToSets() {
    poz = grid::levelSets;
    Activ();
}

void startChosenLevel() {
    if (passes(LockedLev))
        StartLevel();
}

struct Move {
    const char* screen;
    Rect zone;
    Swipe swipe;
    void (*byZone)();
    // Follows the zone's action unless a row names its own, as the last Levels row does: its zone
    // clears the item texts and its swipe keeps them.
    void (*bySwipe)() = byZone;
};

// A diagonal swipe takes the first of its screen's moves that it fits.
constexpr auto moves = std::to_array<Move>({
    {menuScreen::Main, upRight, Swipe::Down, toUpperRow},
    {menuScreen::Main, downRight, Swipe::Left, playByButton, playBySwipe},
    {menuScreen::Main, downLeft, Swipe::Right, toSettings},
    {menuScreen::Settings, downRight, Swipe::Left, toHome},
    {menuScreen::About, upRight, Swipe::Up, toGroundRow},
    {menuScreen::Cars, downRight, Swipe::Left, carsToSets},
    {menuScreen::Cars, downLeft, Swipe::Right, carsToHome},
    {menuScreen::Cars, upRight, Swipe::Down, carsToTuning},
    {menuScreen::Stats, upRightNarrow, Swipe::Up, statsToTuning},
    {menuScreen::LevelSets, downLeft, Swipe::Right, toCars},
    {menuScreen::LevelSets, upRight, Swipe::Down, toUpperRowClearingTexts},
    {menuScreen::LevelSets, downRight, Swipe::Left, setsToLevels},
    {menuScreen::Tasks, upRight, Swipe::Up, toGroundRow},
    {menuScreen::Levels, downLeft, Swipe::Right, levelsToSets},
    {menuScreen::Levels, downRight, Swipe::Left, startChosenLevel},
    {menuScreen::Levels, upRight, Swipe::Down, toUpperRowClearingTexts, toUpperRow},
});

} // namespace

void navigate() {
    // The filter is lazy and reads `MenuScreen` again as a loop advances, so an action that
    // changed it during the second loop would change which moves are still offered.
    auto offered = moves | std::views::filter([](const Move& move) { return move.screen == MenuScreen; });
    std::vector<Swipe> directions;
    for (const Move& move : offered)
        directions.push_back(move.swipe);
    // One call covers all the directions, as a finger that is spent on the first swipe could not
    // answer a second call. On the tasks screen the finger stays able to swipe again.
    const auto swipe = takeSwipe(directions, MenuScreen == menuScreen::Tasks ? Finger::Kept : Finger::Spent);

    // A tap on the zone wins over the swipe, so a move runs only one of its two actions in a pass.
    // Without a swipe the optional is empty and equals no direction.
    for (const Move& move : offered) {
        if (zone(move.zone))
            move.byZone();
        else if (swipe == move.swipe)
            move.bySwipe();
    }
}

// Rows are left before columns. From the upper row over the levels, the key leads to the levels,
// the level sets, the cars and then home; from the settings it leads straight home. The exact
// comparisons of floats rely on `poz` and `lev` being set from the grid's constants, with no
// arithmetic in between.
void stepBack() {
    click();
    if (StorageOn)
        closeStorage();
    else if (lev == grid::top)
        // The two screens share their texts, and a stat's would pass for those of a paint or a part.
        toUpperRowClearingTexts();
    else if (lev == grid::upper)
        toGroundRow();
    else if (poz == grid::levels)
        poz = grid::levelSets;
    else
        poz = poz == grid::levelSets ? grid::cars : grid::home;
}

} // namespace MainMenu
