#pragma once

#include "engine/save/database.h"

#include <optional>
#include <vector>

namespace engine {

/// The copies of a save kept beside it, the newest first: "save.db.backup", then ".1" and ".2". One that holds no game
/// is the first to be written over, and none is ever pushed out by a copy that holds no game, or by a second copy of
/// the newest.
class SaveBackups {
public:
    explicit SaveBackups(const std::filesystem::path& save);

    /// Where the newest is kept.
    const std::filesystem::path& newest() const { return generations_.front(); }
    bool anyThere() const;
    bool anyHoldsGame() const;
    /// The newest that holds a game, whole. Each one before it that cannot be opened is told on the console.
    std::optional<std::filesystem::path> newestWhole() const;
    /// Copies the save that `database` has open, holding `values`, in as the newest. A failure is told on the console,
    /// and leaves the backups as they were.
    void take(Database& database, const SavedValues& values) const;
    /// Ends the setting aside of a backup that is written over: it is removed where the others have been moved down
    /// onto its place, and goes back there where nothing has taken it, as when a launch is killed before it moves them.
    void settleKeptAside() const;

private:
    bool newestHolds(const SavedValues& values) const;

    std::vector<std::filesystem::path> generations_;
};

} // namespace engine
