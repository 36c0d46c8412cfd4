#pragma once

#include "engine/save/database.h"
#include "engine/save/save_store.h"
#include "support/session.h"
#include "support/sql.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;

/// A save in a folder of its own, and the ways a test treats it roughly.
class Save : public testing::Test {
protected:
    Session launch(const engine::SavedValues& values = {}) const { return launchOn(file, values); }
    /// A game of one empty scene on `save`, which names each trouble by its number.
    static Session launchOn(const fs::path& save, const engine::SavedValues& values = {});
    /// Empties the save's folder, then launches once with each sum of money in turn: after 1, 2, 3, 4 the save holds
    /// 4, and its backups 4, 3 and 2.
    void playedAfresh(std::initializer_list<std::int64_t> money) const;
    /// A copy of the game that saves the money and is then killed, leaving its log beside the save.
    static void killedAfterSaving(const fs::path& save, int money);
    /// A copy of the game that saves the money and so much more that the file must grow, and is then killed in its
    /// closing checkpoint at the first write past the file's end: the pages before it are taken in, the rest are not.
    /// Whether it was killed so.
    static bool killedInItsClosingCheckpoint(const fs::path& save, int money);
    /// Runs `act`, and gives what it has told the console.
    std::string consoleOf(const std::function<void()>& act) const;
    /// Runs `act` where no file may grow beyond `roomBytes`, and gives what it has told the console.
    std::string onFullDisk(rlim_t roomBytes, const std::function<void()>& act) const;
    /// The money that each file holds, -1 where none can be read.
    static std::vector<std::int64_t> moneyIn(const std::vector<fs::path>& files);
    /// Copies the save's folder as files of their own: new inodes, and new times unless `keepTimes`.
    fs::path copyFolder(const TempFolder& target, bool keepTimes) const;
    /// Leaves the note beside the save as an earlier game wrote it: nine numbers of eight bytes from before it noted
    /// the save's bytes, ten from before it noted them block by block while the log is taken in.
    static void cutToNoteOfBefore(const fs::path& save, std::uintmax_t bytes = 72);
    static bool told(const Session& game, engine::SaveTrouble trouble);

    TempFolder folder;
    fs::path file = folder.file("save.db");
    std::string backup = file.string() + ".backup";
    /// The newest first.
    std::vector<fs::path> backups{backup, backup + ".1", backup + ".2"};
};

std::string bytesOf(const fs::path& file);

/// The game's table, as the game makes it.
constexpr const char* gameTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);";
