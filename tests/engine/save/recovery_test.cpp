// A damaged save, and the backups that it goes on from.

#include "save_fixture.h"

#include <algorithm>
#include <fstream>
#include <random>

using namespace engine;

TEST_F(Save, ADamagedFileIsKeptAsideAndTheBackupTakesOver) {
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << std::string(4096, 'x'); },
        [&] { std::ofstream(file) << 'x'; },
        [&] { fs::resize_file(file, fs::file_size(file) - 4096); },
        [&] { fs::resize_file(file, fs::file_size(file) - 100); },
        [&] { fs::resize_file(file, 0); },
    };
    launch({{"money", 500}});
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        damage();
        const auto damagedSize = fs::file_size(file);
        Session game = launch();
        EXPECT_EQ(prefs::readInt("money"), 500);
        EXPECT_TRUE(told(game, SaveTrouble::Restored));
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
    const auto overwrite = [&](std::size_t at, const std::string& bytes) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(static_cast<std::streamoff>(at))
            << bytes;
    };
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
        writeSave(file, {{"money", 500}});
        c.spoil();
        const std::string console = consoleOf([&] { launch(); });
        EXPECT_THAT(console, testing::HasSubstr("the save " + file.string() + ' ' + c.said + "; it is kept as "));
    }
}

TEST_F(Save, ADamagedSaveGoesOnFromTheNewestBackupThatHoldsAGameAndNoLaunchPushesOneOut) {
    const std::string backup = file.string() + ".backup";
    const std::vector<fs::path> backups{backup, backup + ".1", backup + ".2"};
    const std::function<void(const fs::path&)> spoil = [](const fs::path& each) {
        std::ofstream(each) << std::string(4096, 'x');
    };
    const std::function<void(const fs::path&)> cut = [](const fs::path& each) { fs::resize_file(each, 0); };
    const struct {
        const char* damaged;
        std::function<void(const fs::path&)> damageSave;
        int spoiltBackups;
        bool newestLost;
        /// The backup that the game goes on from (none: -1) and its money, and what the backups hold after that launch
        /// and after two more.
        int from;
        std::int64_t money;
        std::vector<std::int64_t> backedUp;
        std::vector<std::int64_t> backedUpLater;
    } cases[] = {
        {"the save", spoil, 0, false, 0, 4, {4, 3, 2}, {11, 10, 4}},
        {"the save and the newest backup", spoil, 1, false, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        {"the save, the newest backup lost", spoil, 0, true, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        {"the save cut to nothing, the newest backup lost", cut, 0, true, 1, 3, {-1, 3, 2}, {11, 10, 3}},
        {"the save and two backups", spoil, 2, false, 2, 2, {-1, -1, 2}, {11, 10, 2}},
        {"every copy", spoil, 3, false, -1, 0, {-1, -1, -1}, {11, 10, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        for (const fs::path& each : fs::directory_iterator(file.parent_path()))
            fs::remove(each);
        for (int money = 1; money <= 4; ++money)
            launch({{"money", money}});
        c.damageSave(file);
        std::for_each_n(backups.begin(), c.spoiltBackups, spoil);
        if (c.newestLost)
            fs::remove(backups[0]);

        const std::string console = consoleOf([&] {
            const Session game = launch();
            EXPECT_EQ(prefs::readInt("money"), c.money);
            EXPECT_TRUE(told(game, c.from < 0 ? SaveTrouble::StartedAfresh : SaveTrouble::Restored));
        });
        EXPECT_THAT(console, testing::HasSubstr(c.from < 0 ? "starts afresh"
                                                           : "goes on from the backup " + backups[c.from].string()));
        EXPECT_EQ(moneyIn(backups), c.backedUp) << "the restored save is in a backup already";
        launch({{"money", 10}});
        launch({{"money", 11}});
        EXPECT_EQ(moneyIn(backups), c.backedUpLater);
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
    const std::string backup = file.string() + ".backup";
    const std::vector<fs::path> backups{backup, backup + ".1", backup + ".2", backup + ".3"};
    EXPECT_EQ(moneyIn(backups), (std::vector<std::int64_t>{5, 4, 3, -1}));

    // Launches that change nothing, as when the window cannot open, and the newest backup put back by hand.
    launch();
    launch();
    fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
    launch();
    EXPECT_EQ(moneyIn(backups), (std::vector<std::int64_t>{5, 4, 3, -1}));
}

TEST_F(Save, ABackupThatCannotBePutInPlaceLeavesNoCopyBehind) {
    for (int money = 1; money <= 3; ++money)
        launch({{"money", money}});
    const std::string backup = file.string() + ".backup";
    // A folder in the oldest one's place turns the backup moved down onto it away.
    fs::remove(backup + ".2");
    fs::create_directories(backup + ".2/kept");
    const std::string console = consoleOf([&] { launch({{"money", 4}}); });
    EXPECT_THAT(console, testing::HasSubstr("no backup was made"));
    EXPECT_FALSE(fs::exists(backup + ".tmp"));
    EXPECT_EQ(moneyIn({file, backup, backup + ".1"}), (std::vector<std::int64_t>{4, 3, 2}));
}

TEST_F(Save, ALaunchRemovesTheCopiesThatAKilledLaunchLeftHalfMade) {
    launch({{"money", 500}});
    const std::string backup = file.string() + ".backup";
    for (const std::string& stray : {file.string() + ".tmp", file.string() + ".tmp-journal", backup + ".tmp"})
        std::ofstream(stray) << std::string(4096, 'x');
    const Session game = launch();
    EXPECT_EQ(prefs::readInt("money"), 500);
    for (const std::string& stray : {file.string() + ".tmp", file.string() + ".tmp-journal", backup + ".tmp"})
        EXPECT_FALSE(fs::exists(stray)) << stray;
}
