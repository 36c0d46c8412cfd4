// A damaged save, and the backups that it goes on from.

#include "save_fixture.h"
#include "support/failing_rename.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

using namespace engine;

// Spoils a save, its backups or both on disk, launches the game on what is left, and checks which
// values it goes on with, what it tells and which files stay behind. Later tests follow the
// backups as launches move them down, also where a rename fails or a launch was killed between two
// moves. The tests that call playedAfresh begin each case in an emptied folder, so a sum of money
// alone tells which launch a backup comes from.
TEST_F(Save, ADamagedFileIsKeptAsideAndTheBackupTakesOver) {
    // A file of no bytes needs a check of its own, since SQLite opens one as a new, empty database
    // without complaint. Cutting off 4096 bytes relies on a save longer than that, which each
    // round's restoring brings back.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << std::string(4096, 'x'); },
        [&] { std::ofstream(file) << 'x'; },
        [&] { fs::resize_file(file, fs::file_size(file) - 4096); },
        [&] { fs::resize_file(file, fs::file_size(file) - 100); },
        [&] { fs::resize_file(file, 0); },
    };
    // This one launch leaves the backup that all five rounds restore from.
    launch({{"money", 500}});
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        damage();
        const auto damagedSize = fs::file_size(file);
        // The session ends with the round, so the next damage strikes a file that this game no
        // longer has open.
        Session game = launch();
        EXPECT_EQ(prefs::readInt("money"), 500);
        EXPECT_TRUE(told(game, SaveTrouble::Restored));
        // The first damaged file gets the plain name and later ones a number, as in
        // save.db.damaged-2, so none replaces an earlier one.
        EXPECT_EQ(fs::file_size(file.string() + ".damaged" + (round > 1 ? '-' + std::to_string(round) : "")),
                  damagedSize);
    }
}

TEST_F(Save, TheDamageIsToldOnTheTerminalInTheGamesOwnWords) {
    const auto randomBytes = [](std::size_t count) {
        std::mt19937 random(7);
        std::string bytes(count, '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        return bytes;
    };
    // Opening for both reading and writing keeps the file's length and the bytes around the new
    // ones, where a plain ofstream would empty it first.
    const auto overwrite = [&](std::size_t at, const std::string& bytes) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(static_cast<std::streamoff>(at))
            << bytes;
    };
    // What is left of the file decides the words: its first 50 bytes still begin as a database
    // does, while a single x does not. Spoiling from byte 4096 on leaves the header whole.
    const struct {
        const char* damage;
        std::function<void()> spoil;
        const char* said;
    } cases[] = {
        {"bytes of no database, not whole pages", [&] { std::ofstream(file) << randomBytes(4097); }, "is not a save"},
        {"bytes of no database, in whole pages", [&] { std::ofstream(file) << randomBytes(4096); }, "is not a save"},
        {"one byte", [&] { std::ofstream(file) << 'x'; }, "is not a save"},
        {"a database of another program",
         [&] {
             // Without this the new table would join the game's own in a file that is still a
             // save.
             fs::remove(file);
             runSql(file, "CREATE TABLE notes(text)");
         },
         "is not a save"},
        {"a table of the game's name with other columns",
         [&] {
             fs::remove(file);
             runSql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, other)");
         },
         "is not a save"},
        {"cut within a page", [&] { fs::resize_file(file, fs::file_size(file) - 100); }, "is cut short"},
        {"cut by a page", [&] { fs::resize_file(file, fs::file_size(file) - 4096); }, "is cut short"},
        {"cut within the header", [&] { fs::resize_file(file, 50); }, "is cut short"},
        {"bytes added", [&] { std::ofstream(file, std::ios::app) << "tail"; }, "is damaged"},
        {"its table's page spoilt", [&] { overwrite(4096, randomBytes(4096)); }, "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        for (const fs::path& each : fs::directory_iterator(file.parent_path()))
            fs::remove(each);
        // Written straight to the file with no launch, so the folder holds no backup to restore.
        writeSave(file, {{"money", 500}});
        c.spoil();
        const std::string console = consoleOf([&] { launch(); });
        EXPECT_THAT(console, testing::HasSubstr("the save " + file.string() + ' ' + c.said + "; it is kept as "));
    }
}

namespace {

using Damage = std::function<void(const fs::path&)>;

const Damage spoil = [](const fs::path& each) { std::ofstream(each) << std::string(4096, 'x'); };
const Damage cut = [](const fs::path& each) { fs::resize_file(each, 0); };
const Damage lose = [](const fs::path& each) { fs::remove(each); };
// The file stays a readable database with the game's table, so only the missing rows show that it
// holds no game.
const Damage emptied = [](const fs::path& each) { runSql(each, "DELETE FROM prefs"); };
/// As a new game leaves its save when its launch plays no frame.
const Damage madeAnew = [](const fs::path& each) {
    fs::remove(each);
    const SaveStore store(each);
};
const Damage aFolder = [](const fs::path& each) {
    fs::remove(each);
    fs::create_directory(each);
};

} // namespace

TEST_F(Save, ADamagedSaveGoesOnFromTheNewestBackupThatHoldsAGameAndNoLaunchPushesOneOut) {
    const struct {
        const char* damaged;
        Damage damageSave;
        /// What is done to each backup, the newest first.
        std::vector<Damage> damageBackups;
        /// The backup that the game goes on from (none: -1) and its money, and what the backups hold after that launch
        /// and after two more.
        int from;
        std::int64_t money;
        // Newest first, with -1 where no money can be read. With the newest backup spoilt, {-1, 3,
        // 2} shows that the launch went on from 3 without copying it again. The launch with 10
        // then fills the bad place, giving {10, 3, 2}, and the one with 11 gives {11, 10, 3}: only
        // 2 is pushed out.
        std::vector<std::int64_t> backedUp;
        std::vector<std::int64_t> backedUpLater;
        /// What else the terminal is told.
        const char* said = "";
    } cases[] = {
        {"the save", spoil, {}, 0, 4, {4, 3, 2}, {11, 10, 4}},
        {"the save and the newest backup", spoil, {spoil}, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        {"the save, the newest backup lost", spoil, {lose}, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        {"the save cut to nothing, the newest backup lost", cut, {lose}, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        {"the save and two backups", spoil, {spoil, spoil}, 2, 2, {-1, -1, 2}, {11, 10, 2}},
        {"every copy", spoil, {spoil, spoil, spoil}, -1, 0, {-1, -1, -1}, {11, 10, -1}},
        {"the save's table emptied", emptied, {}, 0, 4, {4, 3, 2}, {11, 10, 4}},
        {"the save made anew by a launch that played nothing", madeAnew, {}, 0, 4, {4, 3, 2}, {11, 10, 4}},
        {"the save's table emptied, and the newest backup's", emptied, {emptied}, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        {"the save, and the newest backup's table emptied", spoil, {emptied}, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        // Nothing can be written in the folder's place.
        {"the save, the newest backup a folder", spoil, {aFolder}, 1, 3, {-1, 3, 2}, {-1, 3, 2}, "cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        playedAfresh({1, 2, 3, 4});
        c.damageSave(file);
        for (std::size_t age = 0; age < c.damageBackups.size(); ++age)
            c.damageBackups[age](backups[age]);

        const std::string console = consoleOf([&] {
            // Held to the end of the block because told asks the running game, and closed before
            // the backups are read.
            const Session game = launch();
            EXPECT_EQ(prefs::readInt("money"), c.money);
            EXPECT_TRUE(told(game, c.from < 0 ? SaveTrouble::StartedAfresh : SaveTrouble::Restored));
        });
        EXPECT_THAT(console, testing::HasSubstr(c.from < 0 ? "starts afresh"
                                                           : "goes on from the backup " + backups[c.from].string()));
        EXPECT_THAT(console, testing::HasSubstr(c.said));
        EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
        EXPECT_EQ(moneyIn(backups), c.backedUp) << "the restored save is in a backup already";
        launch({{"money", 10}});
        launch({{"money", 11}});
        EXPECT_EQ(moneyIn(backups), c.backedUpLater);
    }
}

TEST_F(Save, ALaunchWritesOverABackupThatHoldsNoGameBeforeAnyThatHoldsOne) {
    // Each case starts from {4, 3, 2}, where a launch with 10 would otherwise leave {10, 4, 3}.
    // With a bad middle place 4 moves down onto it and 2 stays; with a bad newest place 10 goes
    // there and nothing moves.
    const struct {
        const char* done;
        int age;
        Damage damage;
        std::vector<std::int64_t> backedUp;
    } cases[] = {
        {"the middle backup's table emptied", 1, emptied, {10, 4, 2}},
        {"the middle backup damaged", 1, spoil, {10, 4, 2}},
        {"the newest backup's table emptied", 0, emptied, {10, 3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done);
        playedAfresh({1, 2, 3, 4});
        c.damage(backups[c.age]);
        launch({{"money", 10}});
        EXPECT_EQ(moneyIn(backups), c.backedUp);
    }
}

TEST_F(Save, WithoutABackupTheGameStartsAfresh) {
    std::ofstream(file) << "not a save";
    Session game = launch();
    EXPECT_TRUE(told(game, SaveTrouble::StartedAfresh));
    EXPECT_TRUE(game->runtime().saved().empty());
}

TEST_F(Save, EachLaunchBacksUpWhatItOpenedAndKeepsTheTwoBackupsBefore) {
    for (int money = 1; money <= 5; ++money) {
        const Session game = launch({{"money", money}});
        EXPECT_EQ(moneyIn({file}), std::vector<std::int64_t>{money});
    }
    const std::vector<fs::path> andOneMore{backup, backup + ".1", backup + ".2", backup + ".3"};
    EXPECT_EQ(moneyIn(andOneMore), (std::vector<std::int64_t>{5, 4, 3, -1}));

    // Launches that change nothing, as when the window cannot open, and the newest backup put back by hand.
    launch();
    launch();
    fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
    launch();
    // A backup for each of these three launches would have filled the three places with 5 and lost
    // 4 and 3. None is made while the newest one holds the same values.
    EXPECT_EQ(moneyIn(andOneMore), (std::vector<std::int64_t>{5, 4, 3, -1}));
}

TEST_F(Save, ABackupThatCannotBePutInPlaceLeavesNoCopyBehind) {
    for (int money = 1; money <= 3; ++money)
        launch({{"money", money}});
    // A folder in the oldest one's place turns the backup moved down onto it away.
    fs::remove(backup + ".2");
    fs::create_directories(backup + ".2/kept");
    const std::string console = consoleOf([&] { launch({{"money", 4}}); });
    EXPECT_THAT(console, testing::HasSubstr("no backup was made: " + backup +
                                            ".2 could not be written over: a folder stands there"));
    EXPECT_FALSE(fs::exists(backup + ".tmp"));
    EXPECT_EQ(moneyIn({file, backup, backup + ".1"}), (std::vector<std::int64_t>{4, 3, 2}));
}

TEST_F(Save, ABackupThatFailsHalfwayLeavesTheBackupsAsTheyWere) {
    const auto namesInFolder = [&] {
        std::set<fs::path> names;
        for (const fs::path& each : fs::directory_iterator(file.parent_path()))
            names.insert(each.filename());
        // consoleOf writes its log into this same folder, which would show up as a difference
        // between the two listings.
        names.erase("console.log");
        return names;
    };
    // Each move in turn: the oldest set aside, the other two moved down, the new copy put in place.
    for (const std::string& target : {backup + ".2.old", backup + ".2", backup + ".1", backup}) {
        SCOPED_TRACE(target);
        playedAfresh({1, 2, 3, 4});
        const std::set<fs::path> names = namesInFolder();
        const std::string console = consoleOf([&] {
            // Declared within the block, after playedAfresh has run, so that only the launch with
            // 10 meets the failure.
            const FailingRename failing(target, EIO);
            launch({{"money", 10}});
        });
        EXPECT_THAT(console, testing::HasSubstr("no backup was made: " + target +
                                                " could not be written over: the disk failed to read or write it"));
        // When the last target fails, the oldest backup is already set aside and the other two are
        // moved down, so finding 4, 3, 2 means that those moves were undone.
        EXPECT_EQ(moneyIn(backups), (std::vector<std::int64_t>{4, 3, 2}));
        EXPECT_EQ(namesInFolder(), names);
    }
}

TEST_F(Save, ABackupSetAsideByALaunchKilledAsItMovedThemGoesBackWhereNothingHasTakenItsPlace) {
    const struct {
        const char* killed;
        // Carried out in this order: the middle backup goes onto the oldest one's place only after
        // that is set aside, or the rename would replace it.
        std::vector<std::pair<std::string, std::string>> moved;
        // In the second case 3 already stands in the oldest place, so 2 cannot go back and is
        // given up, and the middle place stays empty.
        std::vector<std::int64_t> backedUp;
    } cases[] = {
        {"once the oldest was set aside", {{backup + ".2", backup + ".2.old"}}, {4, 3, 2}},
        {"once the middle one was moved down",
         {{backup + ".2", backup + ".2.old"}, {backup + ".1", backup + ".2"}},
         {4, -1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killed);
        playedAfresh({1, 2, 3, 4});
        for (const auto& [from, to] : c.moved)
            fs::rename(from, to);
        // The save holds 4, as the newest backup does, so this launch adds no backup that would
        // hide the result.
        launch();
        EXPECT_EQ(moneyIn(backups), c.backedUp);
        EXPECT_FALSE(fs::exists(backup + ".2.old"));
    }
}

TEST_F(Save, ALaunchRemovesTheCopiesThatAKilledLaunchLeftHalfMade) {
    launch({{"money", 500}});
    // The second name is the one SQLite gives the journal of a database called save.db.tmp. None
    // of these files holds a database, so taking one for the save would lose the 500.
    for (const std::string& stray : {file.string() + ".tmp", file.string() + ".tmp-journal", backup + ".tmp"})
        std::ofstream(stray) << std::string(4096, 'x');
    const Session game = launch();
    EXPECT_EQ(prefs::readInt("money"), 500);
    for (const std::string& stray : {file.string() + ".tmp", file.string() + ".tmp-journal", backup + ".tmp"})
        EXPECT_FALSE(fs::exists(stray)) << stray;
}
