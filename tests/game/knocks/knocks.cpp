/*
 * Gives the rough tests what they share: a save with plenty to spend, the places worth pressing, a
 * search for objects with broken positions, and the way back to the garage's main screen. The
 * choices rest on the game's own global state, with scene number 0 taken for the garage, so an
 * answer holds for the moment it is asked and has to be fetched again after the game has moved on.
 */
#include "knocks.h"

#include "garage/cars/car_list.h"
#include "garage/control/grid.h"
#include "garage/home/about.h"
#include "garage/home/daily_panel.h"
#include "garage/settings/settings.h"
#include "garage/stats/stat_points.h"
#include "garage/storage/storage_items.h"
#include "garage/tuning/tuning.h"
#include "garage/weapons/weapon_zones.h"
#include "garage/zones.h"
#include "profile/levels/level_info.h"
#include "race/car/car_controls.h"
#include "race/level/level_zones.h"
#include "shooter/hud/zones.h"
#include "support/journeys.h"

#include <cstdlib>

using namespace engine;

namespace {

using Buttons = std::vector<Rect>;

// Each scene but the race gets the shooter's zones, so this makes sense only inside a stage.
const level_zones::Zones& levelZones() {
    return scene::name() == sceneName::Race ? level_zones::race : level_zones::shooter;
}

// Both ends are included, and the confirming button follows each zone: slots 1 to 16 with a button
// to confirm make 32 presses. If last is below first, the list is empty.
Buttons series(int first, int last, const std::function<Rect(int)>& zone, std::optional<Rect> confirm = {}) {
    Buttons buttons;
    for (int n = first; n <= last; ++n) {
        buttons.push_back(zone(n));
        if (confirm)
            buttons.push_back(*confirm);
    }
    return buttons;
}

Buttons operator+(Buttons first, const Buttons& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Buttons garageButtons() {
    using garage_zones::actionStrip;
    const std::string& screen = MainMenu::MenuScreen;
    // The storage has a flag of its own apart from the screen's name, so it is asked for before
    // the name is looked at.
    if (MainMenu::StorageOn)
        return series(1, 16, Storage::slotZone, Storage::exchangeZone);
    if (screen == menuScreen::Settings) {
        using namespace settings_zones;
        return {musicScale, soundScale, controlLayout, crashOverlay, english, russian};
    }
    if (screen == menuScreen::About)
        return {MainMenu::About::storeZone};
    if (screen == menuScreen::Cars)
        return series(0, std::ssize(car_list::rows) - 1, car_list::rowZone, car_list::buyZone);
    if (screen == menuScreen::Tuning)
        return series(0, catalogueSlots - 1, tuning::cellZone, actionStrip);
    if (screen == menuScreen::Stats)
        return series(1, stat_points::lastStat, stat_points::rowZone, actionStrip) +
               Buttons{stat_points::enhanceZone, actionStrip, stat_points::resetZone, actionStrip};
    if (screen == menuScreen::LevelSets)
        return series(0, 11, garage_zones::setTile);
    if (screen == menuScreen::Levels)
        return series(0, 11, garage_zones::levelTile);
    if (screen == menuScreen::Weapons)
        return series(0, 2, weapon_zones::tab) + series(0, 19, weapon_zones::slot, weapon_zones::buy);
    // The main screen ends up here, and so does any screen that is not named above.
    return {DailyTasks::claimZone};
}

Buttons stageButtons() {
    const level_zones::Zones& zones = levelZones();
    // The buttons of the start, pause and ending screens are given together, whichever of them is
    // up, so some presses may land on nothing.
    if (!LevelInfo::playing())
        return {
            level_zones::boosters[0], level_zones::boosters[1], zones.start, zones.pause, zones.offer, zones.onward};
    if (scene::name() == sceneName::Race) {
        // Made anew at each call, since the places of the pads depend on the control layout chosen
        // in the settings.
        const CarControls pads(MainMenu::buttons);
        return {pads.left(), pads.right(), pads.ability1(), pads.ability2(), pads.brake(), pads.throttle()};
    }
    using namespace shooter_zones;
    return {joystick, fire, reload, mine, turret, slots[0], slots[1], slots[2]};
}

/// Nothing while the game is moving on by itself.
std::optional<Rect> wayOutOfStage() {
    // One step at a time: a stage that has not begun is left by start, then pause, then the exit
    // in the pause menu, with a call for each.
    const level_zones::Zones& zones = levelZones();
    const std::string& now = LevelInfo::LevelStatus;
    if (now == status::Start)
        return zones.start;
    if (now == status::Playing)
        return zones.pause;
    if (now == status::Paused)
        return zones.pauseExit;
    if (now == status::Won)
        return LevelInfo::WinButtons != 0 ? zones.menuAlone : zones.menu;
    return now == status::Lost ? std::optional(zones.menu) : std::nullopt;
}

/// Nothing on the main screen.
std::optional<Rect> wayBackInGarage() {
    using namespace garage_zones;
    // The order is that of the way itself: first the storage is closed, then the ground row is
    // reached, and only there does the way lead sideways to home.
    if (MainMenu::StorageOn)
        return upLeft;
    if (MainMenu::lev != grid::ground)
        return upRightNarrow;
    if (MainMenu::poz == grid::home)
        return std::nullopt;
    return MainMenu::poz == grid::settings ? downRight : downLeft;
}

} // namespace

int shortOrLong(int inShortForm, int inLongForm) {
    // Only the exact value 1 picks the long form; unset or set to anything else, the variable
    // leaves the short one.
    const char* chosen = std::getenv("SCRAPWAY_LONG_TESTS");
    return chosen && chosen == std::string("1") ? inLongForm : inShortForm;
}

SavedValues richSave(const SavedValues& changes) {
    SavedValues save = changes;
    // Neither insert nor emplace replaces a key that is there, so the caller's changes win over
    // these riches: a given money of 0 stays 0.
    save.insert({{"money", 500'000}, {"battery", 5'000}, {"colbuy", 1}, {"rodbuy", 1}, {"kmzbuy", 1}});
    for (const char* key : {"ScrapMetal", "SteelSheets", "ArmoredPlates", "CompositeArmor", "bonus5", "bonus6"})
        save.emplace(key, 20);
    for (const CarFacts& car : carTable)
        save.emplace(car.expKey, 60'000);
    return veteranSave(save);
}

std::vector<Rect> buttonsInView() {
    return scene::number() == 0 ? garageButtons() : stageButtons();
}

std::string lostObject(Session& game) {
    for (const Object* object : game->runtime().activeObjects()) {
        const Affine& place = object->transform();
        // One sum tests all four numbers, as a NaN or an infinity in any of them makes it not
        // finite, even two infinities of opposite sign. The quotes keep the answer from being
        // empty for an object without a name, since empty means that none is lost.
        if (!std::isfinite(place.origin.x + place.origin.y + place.xAxis.x + place.yAxis.y))
            return '"' + object->name() + '"';
    }
    return {};
}

testing::AssertionResult findsTheWayHome(Session& game) {
    // A finger or key that the caller has left down would otherwise go on acting during the way
    // home.
    game->controls().liftAll();
    // The limit is counted in game frames, not by the clock: if 30 seconds are 1800 frames, it
    // lies 1900 ahead, which is at most 475 rounds of four frames.
    const auto lastFrame = game->runtime().frameCount() + static_cast<std::uint64_t>(game->framesIn(30)) + 100;
    while (game->runtime().frameCount() < lastFrame) {
        // Long enough for the garage to start a level that follows by itself.
        game->frames(4);
        // Nothing is tapped while an advert shows, but its frames count towards the limit.
        if (game->runtime().advertShowing())
            continue;
        // With no way left to go, the game is home only if the main screen is up and time runs at
        // its normal pace; until then the loop keeps waiting.
        const bool inGarage = scene::number() == 0;
        if (const std::optional<Rect> way = inGarage ? wayBackInGarage() : wayOutOfStage())
            game->tap(*way);
        else if (inGarage && MainMenu::MenuScreen == menuScreen::Main && time::scale() == 1)
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "stuck in " << scene::name() << ": status \"" << LevelInfo::LevelStatus
                                       << "\", screen " << MainMenu::MenuScreen << ", time scale " << time::scale();
}
