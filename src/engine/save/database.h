#pragma once

#include "engine/core/error.h"
#include "engine/save/save_trouble.h"
#include "engine/save/saved_value.h"

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The file could be opened, but what is in it is not a whole saved game.
class DamagedSave : public Error {
public:
    using Error::Error;
};

/// The file's table turned a write away by a rule of its own, as a table that another program made may.
class RefusedWrite : public Error {
public:
    using Error::Error;
};

/// A connection to a save file. Its failures are `Error`s that name the file.
class Database {
public:
    explicit Database(std::filesystem::path file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Holds no table at all, as a new file does.
    bool blank();
    SavedValues readAll();
    /// Whether its table is the game's own, and so stores what the game writes. A table that a tool has made or changed
    /// may refuse, or drop, any row.
    bool takesWrites();
    /// Gets the file ready for writing. Until then, nothing done here changes it.
    void prepareForWriting();
    /// All of them, or none.
    void write(const SavedValues& values);
    /// Replaces `target` with a copy, in one step.
    void copyTo(const std::filesystem::path& target);
    /// A whole copy, named as `target` with ".tmp" added, for the caller to put in place. A copy that fails is removed.
    std::filesystem::path copyBeside(const std::filesystem::path& target);
    /// Pages in the write-ahead log after the latest write. The file itself changes only when they are checkpointed.
    int logPages() const { return logPages_; }
    /// Copies what it can of the log into the file, waiting for nobody.
    void checkpoint();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const char* sql);
    /// True while there is a row.
    bool step(const Statement& statement);
    void run(const std::string& sql);
    /// Makes a call to SQLite, and throws its failure.
    template <typename Call>
    int call(Call sqlite);
    /// Throws what SQLite's `result` (its primary code) and the system's error (0 for none) mean for the player.
    [[noreturn]] void fail(int result, int systemError);
    void writeRows(const SavedValues& values);

    std::filesystem::path file_;
    /// The files of the write-ahead log that were not there before this connection.
    std::vector<std::filesystem::path> newLogs_;
    int logPages_ = 0;
    bool writing_ = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// `file` with something added to its name.
std::filesystem::path sibling(const std::filesystem::path& file, const std::string& ending);
/// Removes what a copy to `target` that was cut short has left.
void removeUnfinishedCopy(const std::filesystem::path& target);

} // namespace engine
