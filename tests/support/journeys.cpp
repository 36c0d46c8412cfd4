/*
 * Moves through the garage by taps and key presses, and builds the saves that such trips need.
 * Trips inside the test go through a Session and check the static menu and level state on arrival;
 * the longer ones are made of the shorter, from openScreen up to playLevel. The last two functions
 * drive a game in another process through its window, so they can judge only by its save file or
 * its terminal output. The checks use ASSERT macros, which return without a value, so the
 * functions that hold them return void.
 */
#include "support/journeys.h"

#include "garage/control/grid.h"
#include "garage/settings/settings.h"
#include "garage/zones.h"
#include "profile/levels/level_info.h"
#include "profile/levels/level_sets.h"

#include <algorithm>
#include <thread>

using namespace engine;

namespace {

void tapAndSettle(Session& game, Rect zone) {
    game->tap(zone);
    game->frames(2);
}

// Back also has to close the storage, so both conditions are tested. Five presses at most keep a
// screen that will not close from hanging the test.
void returnToMainScreen(Session& game) {
    for (int step = 0; step < 5 && (MainMenu::StorageOn || MainMenu::MenuScreen != menuScreen::Main); ++step)
        game->press(Key::Back);
}

} // namespace

SavedValues veteranSave(const SavedValues& changes) {
    // Insert and emplace leave existing keys alone, so starting from `changes` lets its values win
    // over the ones below.
    SavedValues save = changes;
    save.insert({{"Set1progress", 9},
                 {"Set9progress", 9},
                 {"Survival1Record", 100},
                 {"Shooter1Record", 1'000},
                 {"Shooter2Record", 5'000},
                 {"progressEnemyCars", 100'000},
                 {"progressZombieKills", 100'000}});
    for (int set = 2; set <= 5; ++set)
        save.emplace("Set" + std::to_string(set) + "progress", 13);
    for (const char* boss : bossId::ranked)
        save.emplace(LevelInfo::bossRecordKey(boss), 10);
    return save;
}

// A `petrol` or time already in `save` is kept. Day 69 is 31 + 28 + 10, counted in a common year.
SavedValues withFuel(int units, SavedValues save) {
    // Noon of 10 March.
    save.insert({{"petrol", units}, {"LastTimeDay", 69}, {"LastTimeHours", 12}, {"LastTimeMinutes", 0}});
    return save;
}

void openScreen(Session& game, std::string_view screen) {
    using namespace garage_zones;
    const auto cell = std::ranges::find(grid::cells, screen, &grid::Cell::screen);
    ASSERT_NE(cell, grid::cells.end());
    returnToMainScreen(game);
    if (cell->poz == grid::settings)
        tapAndSettle(game, downLeft);
    // One tap for each column that the cell's poz reaches, so a cell that reaches all three takes
    // three.
    for (float column : {grid::cars, grid::levelSets, grid::levels})
        if (cell->poz >= column)
            tapAndSettle(game, downRight);
    // The left half of the corner leads up from the first row, and from tuning on to the stat points.
    for (float row : {grid::upper, grid::top})
        if (cell->lev >= row)
            tapAndSettle(game, upRight.part({0, 0, 0.5f, 1}));
    game->wait(0.6);
    ASSERT_EQ(MainMenu::MenuScreen, screen);
}

void openStorage(Session& game) {
    tapAndSettle(game, garage_zones::upLeft);
    ASSERT_TRUE(MainMenu::StorageOn);
}

void chooseLevel(Session& game, int set, int level) {
    const auto row = std::ranges::find(LevelInfo::levelSets, set, &LevelInfo::LevelSet::number);
    ASSERT_NE(row, LevelInfo::levelSets.end());
    openScreen(game, menuScreen::LevelSets);
    tapAndSettle(game, garage_zones::setTile(row->tile));
    tapAndSettle(game, garage_zones::downRight);
    // A locked set does not lead on to the levels, so it shows up here.
    ASSERT_EQ(MainMenu::MenuScreen, menuScreen::Levels) << "set " << set << " is locked";
    // Levels count from 1 and tiles from 0: level 3 is tile 2.
    tapAndSettle(game, garage_zones::levelTile(level - 1));
    game->wait(0.5);
    ASSERT_EQ(LevelInfo::level, level);
}

void enterLevel(Session& game, int set, int level) {
    // A new player's first level starts from the main screen.
    const bool tutorial = LevelInfo::SetProgress[1] == 1 && set == 1 && level == 1;
    // Leaving the main screen would already start this level, so chooseLevel cannot be used; the
    // tap below starts it from there.
    if (tutorial)
        returnToMainScreen(game);
    else
        chooseLevel(game, set, level);
    tapAndSettle(game, garage_zones::downRight);
    ASSERT_NE(scene::name(), sceneName::Garage) << "level " << set << "-" << level << " did not start";
}

void passStartScreen(Session& game) {
    game->tap(0.5f, 0.53f);
    ASSERT_EQ(LevelInfo::LevelStatus, status::Playing);
}

void playLevel(Session& game, int set, int level) {
    enterLevel(game, set, level);
    passStartScreen(game);
}

bool chooseRussianInWindow(const VirtualDisplay& display, const std::string& window,
                           const std::filesystem::path& save) {
    // Reads the file afresh on each call, since the other process writes it in its own time.
    const auto saved = [&] {
        const SavedValues values = readSave(save);
        const auto found = values.find("rus");
        return found != values.end() && found->second == SavedValue(std::int64_t{1});
    };
    for (int attempt = 0; attempt < 100 && !saved(); ++attempt) {
        display.tap(window, uprightWindow, garage_zones::downLeft);
        display.tap(window, uprightWindow, settings_zones::russian);
    }
    return saved();
}

std::string chooseEnglishUntilItsWriteFails(const VirtualDisplay& display, const std::string& window, Process& game) {
    std::string said;
    // Taps from a second thread because readLine waits for output. On return the jthread is told
    // to stop and joined, so no tap outlasts the call.
    const std::jthread player([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            display.tap(window, uprightWindow, settings_zones::english);
    });
    // An empty line means the output has ended, and stops the loop as well.
    do
        said = game.readLine();
    while (!said.empty() && !said.ends_with("it will be tried again\n"));
    return said;
}
