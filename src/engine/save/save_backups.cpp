#include "engine/save/save_backups.h"

#include "engine/core/console.h"
#include "engine/save/save_trouble.h"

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

/// A file's rename.
struct Move {
    fs::path from;
    fs::path to;
};

/// Where a backup that is to be written over waits until the newest is in place.
fs::path keptAside(const fs::path& generation) {
    return sibling(generation, ".old");
}

/// The moves that put `copy` in as the newest: the backups move down one place as far as the newest that is missing or
/// holds no game, which is written over. The oldest goes only when every one holds a game.
std::vector<Move> movesToPut(const std::vector<fs::path>& generations, const fs::path& copy) {
    const auto free = std::find_if_not(generations.begin(), generations.end() - 1, holdsGameThatCanBeRead);
    std::vector<Move> moves;
    // The one written over waits aside until the newest is in place, so that a move that fails can put every backup
    // back as it was. A folder in its place is none of the game's, and nothing can be moved onto it anyway.
    std::error_code unknown;
    if (const fs::file_status held = symlink_status(*free, unknown);
        free != generations.begin() && exists(held) && !is_directory(held))
        moves.push_back({*free, keptAside(*free)});
    for (auto younger = free; younger != generations.begin(); --younger)
        moves.push_back({*(younger - 1), *younger});
    moves.push_back({copy, generations.front()});
    return moves;
}

/// Makes every move, or none: where one fails, those made before it are put back, the latest first.
void moveAll(const std::vector<Move>& moves) {
    for (auto next = moves.begin(); next != moves.end(); ++next)
        try {
            rename(next->from, next->to);
        } catch (const fs::filesystem_error&) {
            std::error_code ignored;
            for (auto made = std::make_reverse_iterator(next); made != moves.rend(); ++made)
                rename(made->to, made->from, ignored);
            throw;
        }
}

/// What kept a backup from being made, in the player's words.
std::string whyNotMade(const std::runtime_error& error) {
    const auto* move = dynamic_cast<const fs::filesystem_error*>(&error);
    if (!move)
        return error.what(); // Making the copy, which says so itself.
    const std::error_code code = move->code();
    const std::string reason = code == std::errc::is_a_directory
                                   ? "a folder stands there"
                                   : reasonOf(writeTrouble(error), code.value(), move->path2());
    return move->path2().string() + " could not be written over" + (reason.empty() ? "" : ": " + reason);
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
        moveAll(movesToPut(generations_, copy));
        settleKeptAside();
    } catch (const std::runtime_error& error) {
        // A copy that was not put in place would take room on the disk until the next launch.
        removeUnfinishedCopy(newest());
        tellConsole("no backup was made: {}", whyNotMade(error));
    }
}

void SaveBackups::settleKeptAside() const {
    std::error_code ignored;
    for (auto each = generations_.begin() + 1; each != generations_.end(); ++each) {
        const fs::path aside = keptAside(*each);
        if (!exists(symlink_status(aside, ignored)))
            continue;
        if (exists(symlink_status(*each, ignored)))
            remove(aside, ignored);
        else
            rename(aside, *each, ignored);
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

} // namespace engine
