#include "engine/save/save_backups.h"

#include "engine/core/console.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The newest backup and the older ones kept beside it.
constexpr int generations = 3;

/// Holds a game, whole: the game's table, with something in it. A file that cannot be read at all is thrown for.
bool holdsGame(const fs::path& file) {
    try {
        if (!exists(file))
            return false;
        Database database(file);
        return !database.blank() && !database.readAll().empty();
    } catch (const DamagedSave&) {
        return false;
    }
}

/// A file that cannot be read, as a folder in its place or a file that the player may not read, holds no game either.
bool holdsGameThatCanBeRead(const fs::path& file) {
    try {
        return holdsGame(file);
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

SaveBackups::SaveBackups(const fs::path& save) : generations_{sibling(save, ".backup")} {
    for (int age = 1; age < generations; ++age)
        generations_.push_back(sibling(newest(), '.' + std::to_string(age)));
}

bool SaveBackups::anyThere() const {
    return std::ranges::any_of(generations_, [](const fs::path& each) { return exists(each); });
}

bool SaveBackups::anyHoldsGame() const {
    return std::ranges::any_of(generations_, holdsGameThatCanBeRead);
}

std::optional<fs::path> SaveBackups::newestWhole() const {
    // A backup may have been damaged with the save, and an older one still holds most of the player's game.
    for (const fs::path& each : generations_)
        try {
            if (holdsGame(each))
                return each;
        } catch (const std::runtime_error&) {
            tellConsole("the backup {} cannot be opened, and is passed over", each.string());
        }
    return std::nullopt;
}

void SaveBackups::take(Database& database, const SavedValues& values) const {
    if (newestHolds(values))
        return;
    try {
        // Made first, so that a launch that cannot make it moves nothing.
        const fs::path copy = database.copyBeside(newest());
        makeRoomForNewest();
        rename(copy, newest());
    } catch (const std::runtime_error& error) {
        // A copy that was not put in place would take room on the disk until the next launch.
        removeUnfinishedCopy(newest());
        tellConsole("no backup was made: {}", error.what());
    }
}

/// A launch that finds the save as the last one backed it up, after a launch that failed or a backup put back by hand,
/// would only push the oldest backup out with a second copy of the newest.
bool SaveBackups::newestHolds(const SavedValues& values) const {
    try {
        return exists(newest()) && readSave(newest()) == values;
    } catch (const Error&) {
        return false;
    }
}

/// Moves the backups down one place as far as the newest that is missing or holds no game, which is written over: the
/// oldest goes only when every one holds a game.
void SaveBackups::makeRoomForNewest() const {
    const auto free = std::find_if_not(generations_.begin(), generations_.end() - 1, holdsGameThatCanBeRead);
    for (auto younger = free; younger != generations_.begin(); --younger)
        rename(*(younger - 1), *younger);
}

} // namespace engine
