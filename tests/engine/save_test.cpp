/*
 * Runs a real game against save files in a temporary folder and checks what is on disk afterwards.
 * A test prepares or spoils a file, launches a session on it, changes values through prefs and
 * runs frames, since a frame is what saves them. The outcome is read back from the file, from the
 * notices on screen or from the redirected error output. Crashes are made with forked children
 * that are killed or leave without cleaning up, and a full disk with a limit on file size. The
 * fixture's path is shared state: launches without a path of their own use it, so some tests point
 * it at a new file for each case.
 */
#include "engine/save/database.h"
#include "engine/save/save_store.h"
#include "support/probe.h"
#include "support/session.h"
#include "support/sql.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <random>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The test framework builds a new fixture for each test, so every test starts with a temporary
// folder of its own.
class Save : public testing::Test {
protected:
    // A result that is not stored is destroyed at the end of its statement. A bare
    // launch({{"money", 500}}); is therefore a complete run of the game, begun and ended before
    // the next line.
    Session launch(const SavedValues& values = {}) const { return launchOn(file, values); }
    static Session launchOn(const fs::path& save, const SavedValues& values = {}) {
        // Turns a trouble into its number as text, which makes the notices independent of wording.
        // The told helper builds the same text to look for, so the two must change together.
        const auto describe = [](SaveTrouble trouble) {
            return "trouble " + std::to_string(static_cast<int>(trouble));
        };
        return {Game{.scenes = {{"Empty", [] {}}}, .describe = describe}, values, {.save = save}};
    }
    /// A copy of the game that saves the money and is then killed, leaving its log beside the save.
    static void killedAfterSaving(const fs::path& save, int money) {
        // The child leaves through _exit, which runs no destructors: the session is never closed
        // and its log stays as a kill would leave it. An ordinary return would end the session
        // properly and carry on with the tests in a second process.
        const pid_t child = fork();
        if (child == 0) {
            Session game = launchOn(save);
            prefs::writeInt("money", money);
            game->frames(1);
            _exit(0);
        }
        // Waiting makes sure that the child is gone, with its locks and open files, before the
        // caller copies or opens the save.
        waitpid(child, nullptr, 0);
    }
    /// Runs `act`, and gives what it has told the console.
    std::string consoleOf(const std::function<void()>& act) const {
        // Redirects the descriptor itself rather than a C++ stream, so everything the process
        // writes to its error output is caught, by whichever library. The log lies in the save's
        // folder, so it is among the files there once this has run.
        const fs::path console = folder.file("console.log");
        const int terminal = dup(STDERR_FILENO);
        const int log = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(log, STDERR_FILENO);
        act();
        dup2(terminal, STDERR_FILENO);
        close(log);
        close(terminal);
        std::stringstream told;
        // Streaming an empty file sets the failure flag of the target stream, but str() still
        // gives the empty text, so a silent act yields an empty string.
        told << std::ifstream(console).rdbuf();
        return told.str();
    }
    /// Runs `act` where no file may grow beyond `roomBytes`, and gives what it has told the console.
    std::string onFullDisk(rlim_t roomBytes, const std::function<void()>& act) const {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // By default the signal for passing the size limit ends the process. Ignored, it lets the
        // write fail with an error instead, which is what the game has to handle.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for every file, the test's own output too when it goes to one: let that wait in its buffer.
        std::fflush(stdout);
        // The report of a failure goes to a file on the same full disk, and must be lost, not thrown.
        const std::string told = consoleOf([&] {
            // Lowers the soft limit and leaves the hard one alone, because a process without
            // privileges could not raise a lowered hard limit again. With no room at all the
            // console's own file cannot grow either, so the returned text is empty; a test that
            // reads it has to give some room, as 64 KiB does.
            const rlimit fullDisk{roomBytes, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &fullDisk);
            act();
            setrlimit(RLIMIT_FSIZE, &usual);
        });
        std::signal(SIGXFSZ, handler);
        // A flush of the standard output that failed under the limit would leave its error flag
        // set for the rest of the run.
        std::clearerr(stdout);
        return told;
    }
    /// The money that each file holds, -1 where none can be read.
    static std::vector<std::int64_t> moneyIn(const std::vector<fs::path>& files) {
        // Gives one entry per file in the order asked, so a whole row of backups compares as one
        // vector. A missing file and a damaged one both count as -1; another kind of exception
        // passes through and fails the test.
        std::vector<std::int64_t> money;
        for (const fs::path& each : files)
            try {
                money.push_back(fs::exists(each) ? std::get<std::int64_t>(readSave(each).at("money")) : -1);
            } catch (const DamagedSave&) {
                money.push_back(-1);
            }
        return money;
    }
    /// Copies the save's folder as files of their own: new inodes, and new times unless `keepTimes`.
    fs::path copyFolder(const TempFolder& target, bool keepTimes) const {
        // Takes whatever lies beside the save as well, its log and its note included, because the
        // copy has to open as the killed game left it. The target must not hold these names yet:
        // copy_file throws when the file exists.
        for (const fs::path& each : fs::directory_iterator(file.parent_path())) {
            const fs::path copy = target.file(each.filename());
            fs::copy_file(each, copy);
            if (keepTimes)
                fs::last_write_time(copy, fs::last_write_time(each));
        }
        return target.file(file.filename());
    }
    /// Leaves the note beside the save as a game from before it noted the save's bytes wrote it: nine numbers of eight
    /// bytes.
    static void cutToNoteOfBefore(const fs::path& save) { fs::resize_file(save.string() + ".lock", 72); }
    static bool told(const Session& game, SaveTrouble trouble) {
        return game.shows("trouble " + std::to_string(static_cast<int>(trouble)));
    }

    // Must be declared before the path below, whose initializer uses it; members are initialized
    // in the order of their declaration.
    TempFolder folder;
    fs::path file = folder.file("save.db");
};

TEST_F(Save, KeepsKindsAndUnknownKeysAndWritesOnlyChanges) {
    // Two values that the test's frames never write: one to show that foreign keys survive, the
    // other, 1099511627776, beyond what an int can hold.
    Session game = launch({{"stranger", "kept"}, {"huge", std::int64_t{1} << 40}});
    for (int n = 0; n < 5; ++n) {
        prefs::writeInt("int", 7);
        prefs::writeFloat("float", 0.33f);
        // The quote and the comment dashes would break a statement that had the text pasted into
        // it, so the value also shows that it is stored as data.
        prefs::writeText("text", "вход'); --");
        game->frames(1);
    }
    // The first of the five frames changes the values; the other four write what is there already
    // and must not cause a save.
    EXPECT_EQ(game->runtime().saveCount(), 1);

    // From here on the values come from a new launch. Reading as another kind converts: 0.33
    // becomes the int 0, 7 becomes the float 7 and the text "7", and the number too large for an
    // int is held at the largest one.
    game.relaunch();
    EXPECT_EQ(prefs::readInt("int"), 7);
    EXPECT_EQ(prefs::readFloat("float"), 0.33f);
    EXPECT_EQ(prefs::readText("text"), "вход'); --");
    EXPECT_EQ(prefs::readText("stranger"), "kept");
    EXPECT_EQ(prefs::readInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs::readInt("float"), 0);
    EXPECT_EQ(prefs::readFloat("int"), 7);
    EXPECT_EQ(prefs::readText("int"), "7");
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The value column has no declared type, so SQLite keeps each value in the kind it was inserted
// as: '4321' stays text and 4321.0 stays a real number. The tests on kinds depend on this.
constexpr const char* gameTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);";

TEST_F(Save, AValueOfAnotherKindIsReadForWhatItMeans) {
    // Each stored entry is an SQL literal that is pasted into the INSERT. Halves round away from
    // zero, 4321.5 to 4322 and -4321.5 to -4322. A text counts as a number only as a whole, with
    // blanks around it and one sign allowed, so '4321 coins' and '+-4321' read as 0. The blob's
    // expected text is given with its length because it begins with a zero byte.
    const struct {
        const char* stored;
        int asInt;
        float asFloat;
        std::string asText;
    } cases[] = {
        {"4321.0", 4321, 4321, "4321"},
        {"'4321'", 4321, 4321, "4321"},
        {"'-4321.0'", -4321, -4321, "-4321.0"},
        {"4320.9999999", 4321, 4321, "4320.9999999"},
        {"4321.5", 4322, 4321.5f, "4321.5"},
        {"-4321.5", -4322, -4321.5f, "-4321.5"},
        {"'0.25'", 0, 0.25f, "0.25"},
        {"7", 7, 7, "7"},
        {"1e30", std::numeric_limits<int>::max(), 1e30f, "1e+30"},
        {"'abc'", 0, 0, "abc"},
        {"' 4321 '", 4321, 4321, " 4321 "},
        {"'+4321'", 4321, 4321, "+4321"},
        {"'+-4321'", 0, 0, "+-4321"},
        {"'  '", 0, 0, "  "},
        {"'4321 coins'", 0, 0, "4321 coins"},
        {"'inf'", 0, 0, "inf"},
        {"x'00ff'", 0, 0, std::string("\0\xff", 2)},
        {"NULL", 0, 0, ""},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new file for each case, since the table can be created only once in a file. launch()
        // reads this member, so it has to be set first.
        file = folder.file(std::to_string(++round) + ".db");
        runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('money', " + c.stored + ")");
        Session game = launch();
        EXPECT_EQ(prefs::readInt("money"), c.asInt);
        EXPECT_EQ(prefs::readFloat("money"), c.asFloat);
        EXPECT_EQ(prefs::readText("money"), c.asText);
    }
}

// The copy is made when a number replaces a text that cannot be read as one, since 'abc' would be
// lost for good. Text over text needs none, and neither does 5 over '4321', which was a number
// already.
TEST_F(Save, ANumberWrittenOverATextThatIsNoneKeepsACopyOfTheSaveFirst) {
    const struct {
        const char* stored;
        SavedValue written;
        bool kept;
    } cases[] = {
        {"'abc'", std::int64_t{5}, true},   {"'abc'", 0.5, true},
        {"x'00ff'", std::int64_t{5}, true}, {"'abc'", "def", false},
        {"'4321'", std::int64_t{5}, false}, {"4321.0", "def", false},
        {"''", std::int64_t{5}, false},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + (" under " + testing::PrintToString(c.written)));
        file = folder.file(std::to_string(++round) + ".db");
        // The second row is never written over. It is there so that the comparison with the copy
        // shows the whole save was kept, not just the value that was replaced.
        runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('money', " + c.stored + ");" +
                         "INSERT INTO prefs VALUES('level', 'first')");
        const SavedValues before = readSave(file);
        Session game = launch();
        SaveStore::get().set("money", c.written);
        // The notice comes up in the frame after the one that saved.
        game->frames(2);
        EXPECT_EQ(readSave(file).at("money"), c.written);
        EXPECT_EQ(told(game, SaveTrouble::OddValuesKept), c.kept);
        const fs::path copy = file.string() + ".odd-values";
        ASSERT_EQ(fs::exists(copy), c.kept);
        // Reads the copy only where one is expected, because the other cases have no such file.
        EXPECT_TRUE(!c.kept || readSave(copy) == before);
    }
}

// The copy made before a is replaced already holds b's text too, so the second overwrite needs no
// other. The next session makes its own, numbered -2, in which a and b are 1 already and c still
// has its text.
TEST_F(Save, EachSessionKeepsItsOwnCopyOfTheTextsItWritesOver) {
    runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('a', 'x'), ('b', 'y'), ('c', 'z')");
    const SavedValues first = readSave(file);
    const fs::path copy = file.string() + ".odd-values";
    const fs::path secondCopy = copy.string() + "-2";
    Session game = launch();
    for (const char* key : {"a", "b"}) {
        prefs::writeInt(key, 1);
        game->frames(1);
    }
    EXPECT_FALSE(fs::exists(secondCopy)) << "one copy holds every text of a session";

    game.relaunch();
    prefs::writeInt("c", 1);
    game->frames(1);
    EXPECT_EQ(readSave(copy), first);
    EXPECT_EQ(readSave(secondCopy), (SavedValues{{"a", 1}, {"b", 1}, {"c", "z"}}));
}

TEST_F(Save, ATableThatRefusesWritesIsKeptAsItWasAndANewFileGoesOnWithItsValues) {
    // Both rows satisfy every check in the cases, and the triggers are created after them, so the
    // tables fill without complaint. It is the later writes that break the rules: a text under
    // DailyStatus, and 4321 under stars, which is neither below 10 nor different from the money.
    const std::string values = "INSERT INTO prefs VALUES('money', 4321), ('mus', 0.5);";
    const struct {
        const char* table;
        std::string statements;
        bool refuses;
    } cases[] = {
        {"a view",
         "CREATE TABLE kept(key TEXT PRIMARY KEY, value); INSERT INTO kept VALUES('money', 4321);"
         "CREATE VIEW prefs AS SELECT key, value FROM kept",
         true},
        {"a whole number for a key",
         "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(1, 4321)", true},
        {"a check", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'text'));" + values, true},
        {"a trigger that aborts",
         gameTable + values + "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
         true},
        {"a trigger that drops the row",
         gameTable + values + "CREATE TRIGGER dropRow BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END", true},
        {"a check on one key's values",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(key <> 'stars' OR value < 10));" + values, true},
        {"a trigger that aborts for one key",
         gameTable + values +
             "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'stars' BEGIN SELECT RAISE(ABORT, 'no'); END",
         true},
        {"a trigger that drops one key's rows",
         gameTable + values +
             "CREATE TRIGGER dropRow BEFORE INSERT ON prefs WHEN new.key = 'stars' BEGIN SELECT RAISE(IGNORE); END",
         true},
        {"a trigger that takes a row away after it is written",
         gameTable + values +
             "CREATE TRIGGER forget AFTER INSERT ON prefs WHEN new.key = 'stars' BEGIN DELETE FROM prefs WHERE key = "
             "new.key; END",
         true},
        {"values that must differ", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value UNIQUE);" + values, true},
        {"a unique index on the values", gameTable + values + "CREATE UNIQUE INDEX oneEach ON prefs(value)", true},
        {"an index on what the values hold",
         gameTable + values + "CREATE INDEX byJson ON prefs(json_extract(value, '$'))", true},
        {"an index of some rows only",
         gameTable + values + "CREATE INDEX someRows ON prefs(value) WHERE json_extract(value, '$') > 0", true},
        {"the game's own, beside a table and an index of a tool",
         gameTable + values + "CREATE TABLE notes(text); CREATE INDEX byValue ON prefs(value)", false},
        {"the game's own, beside a tool's view, trigger and index of another table",
         gameTable + values +
             "CREATE TABLE notes(text); CREATE INDEX byText ON notes(text); CREATE VIEW money AS SELECT value FROM "
             "prefs WHERE key = 'money'; CREATE TRIGGER noNotes BEFORE INSERT ON notes BEGIN SELECT RAISE(IGNORE); END",
         false},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        file = folder.file(std::to_string(++round) + ".db");
        runSql(file, c.statements);
        // Taken before the launch, because a launch may replace the file. The one set aside has to
        // match it byte for byte, not just in its values.
        const std::string bytes = bytesOf(file);
        const SavedValues held = readSave(file);
        const fs::path aside = file.string() + ".unwritable";

        Session game = launch();
        // Asked before anything is written: the launch itself must find the rule, even one that
        // concerns a single key which the save does not hold yet.
        EXPECT_EQ(told(game, SaveTrouble::Rebuilt), c.refuses);
        EXPECT_EQ(game->runtime().saved(), held);
        prefs::writeText("DailyStatus", "вход");
        // The same value as the money's, under a key of its own.
        prefs::writeInt("stars", 4321);
        game->frames(1);
        SavedValues written = held;
        written["DailyStatus"] = "вход";
        written["stars"] = std::int64_t{4321};
        EXPECT_EQ(readSave(file), written);
        ASSERT_EQ(fs::exists(aside), c.refuses);
        EXPECT_TRUE(!c.refuses || bytesOf(aside) == bytes) << "kept as it was";

        // The new file has a plain table, so a second launch finds nothing to rebuild and must
        // stay silent.
        game.relaunch();
        EXPECT_FALSE(told(game, SaveTrouble::Rebuilt)) << "told again";
    }
}

TEST_F(Save, ARuleThatAnotherProgramAddsDuringPlayIsMetAtTheFirstRefusalAndEveryChangeIsSaved) {
    runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('money', 4321), ('mus', 0.5)");
    const SavedValues held = readSave(file);
    Session game = launch();
    // Added while the game has the save open, so the check at launch could not see it. It refuses
    // one key only, yet the other change of the same frame must be saved as well.
    runSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'money' "
                 "BEGIN SELECT RAISE(ABORT, 'no'); END");

    prefs::writeInt("money", 4400);
    prefs::writeText("DailyStatus", "вход");
    game->frames(2); // The notice comes in the frame after the write.
    EXPECT_TRUE(told(game, SaveTrouble::Rebuilt));
    EXPECT_FALSE(told(game, SaveTrouble::WriteFailed));
    // Neither change may show here: the refused write must not have left DailyStatus behind in the
    // old file.
    EXPECT_EQ(readSave(file.string() + ".unwritable"), held) << "kept as it stood";
    // A further change, made without a relaunch, shows that the running game now writes to the new
    // file.
    prefs::writeInt("money", 4500);
    game->frames(1);
    SavedValues written = held;
    written["money"] = std::int64_t{4500};
    written["DailyStatus"] = "вход";
    EXPECT_EQ(readSave(file), written);

    game.relaunch();
    EXPECT_FALSE(told(game, SaveTrouble::Rebuilt)) << "told again";
}

TEST_F(Save, ATableThatCannotBeKeptAsideOnAFullDiskIsToldAsAFullDisk) {
    runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('money', 4321)");
    Session game = launch();
    // The rule comes after the launch, so that the first refusal falls within the full disk, where
    // the table cannot be copied aside. The notice must then name the disk, which the player can
    // do something about.
    runSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    onFullDisk(0, [&] {
        prefs::writeInt("money", 4400);
        game->frames(2);
    });
    EXPECT_TRUE(told(game, SaveTrouble::DiskFull));
}

TEST_F(Save, ADamagedFileIsKeptAsideAndTheBackupTakesOver) {
    // The damages are run one after another on the same save. Each launch in between restores it
    // from the backup, so every damage begins with a sound file. A file cut to nothing counts as
    // damaged as well, not as a new save.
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
        // Measured before the launch, which puts a sound file in this place. The damaged ones are
        // numbered from the second on: .damaged, then .damaged-2, up to .damaged-5.
        const auto damagedSize = fs::file_size(file);
        Session game = launch();
        EXPECT_EQ(prefs::readInt("money"), 500);
        EXPECT_TRUE(told(game, SaveTrouble::Restored));
        EXPECT_EQ(fs::file_size(file.string() + ".damaged" + (round > 1 ? '-' + std::to_string(round) : "")),
                  damagedSize);
    }
}

TEST_F(Save, TheDamageIsNamedByWhatTheHeaderSays) {
    const auto randomBytes = [](std::size_t count) {
        // A fixed seed gives the same bytes on every run, so the case cannot pass or fail by
        // chance.
        std::mt19937 random(7);
        std::string bytes(count, '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        return bytes;
    };
    // The start of an SQLite file tells which message is due. Cut to 50 bytes it still begins with
    // the format's mark, though its 100-byte header is incomplete, so it is cut short; a lone x
    // has no mark and is no save. With a tail added, the mark is right but the length no longer
    // fits.
    const struct {
        std::function<void()> damage;
        const char* said;
    } cases[] = {
        {[&] { std::ofstream(file) << randomBytes(4097); }, "is not a save"},
        {[&] { std::ofstream(file) << 'x'; }, "is not a save"},
        {[&] { fs::resize_file(file, fs::file_size(file) - 100); }, "is cut short"},
        {[&] { fs::resize_file(file, 50); }, "is cut short"},
        {[&] { std::ofstream(file, std::ios::app) << "tail"; }, "is damaged"},
    };
    for (const auto& c : cases) {
        fs::remove(file);
        writeSave(file, {{"money", 500}});
        c.damage();
        try {
            Database(file).blank();
            ADD_FAILURE() << "no damage found where it " << c.said;
        } catch (const DamagedSave& damage) {
            EXPECT_THAT(damage.what(), testing::EndsWith(c.said));
        }
    }
}

TEST_F(Save, ADamagedSaveGoesOnFromTheNewestBackupThatHoldsAGameAndNoLaunchPushesOneOut) {
    const std::string backup = file.string() + ".backup";
    const std::vector<fs::path> backups{backup, backup + ".1", backup + ".2"};
    const std::function<void(const fs::path&)> spoil = [](const fs::path& each) {
        std::ofstream(each) << std::string(4096, 'x');
    };
    const std::function<void(const fs::path&)> cut = [](const fs::path& each) { fs::resize_file(each, 0); };
    // Four launches leave the backups 4, 3, 2. With the newest spoilt, the game goes on from 3 and
    // makes no new backup, as that state is held already. Launches with 10 and 11 then give 11,
    // 10, 3: the spoilt file is dropped rather than moved down, which would have pushed the 3 out.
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
        // Spoils from the newest backup on, so a count of 2 leaves only the oldest one readable.
        std::for_each_n(backups.begin(), c.spoiltBackups, spoil);
        if (c.newestLost)
            fs::remove(backups[0]);

        // The session lives and ends inside the capture, so the backups are looked at after the
        // game has closed.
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
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the launch. No game has run here before, hence there is no backup to go on from.
    std::ofstream(file) << "not a save";
    Session game = launch();
    EXPECT_TRUE(told(game, SaveTrouble::StartedAfresh));
    EXPECT_TRUE(game->runtime().saved().empty());
}

TEST_F(Save, AFailedWriteIsReportedAndTriedAgain) {
    Session game = launch();
    onFullDisk(0, [&] {
        prefs::writeInt("money", 42);
        game->frames(3);
    });

    EXPECT_TRUE(told(game, SaveTrouble::DiskFull));
    // The disk has room again and no value changes during the wait, so 42 can reach the file only
    // because the game repeats the write that failed.
    game->wait(2);
    EXPECT_EQ(readSave(file), (SavedValues{{"money", 42}}));
}

TEST_F(Save, OnADiskWithRoomForTheSaveButNotForItsGrowingLogEveryFrameIsSaved) {
    Session game = launch();
    // The callback may run more than once in a frame, so the saved count is compared with the
    // game's own value and not with the number of frames.
    create("counter").add<Probe>().gui = [] { prefs::writeInt("frame", prefs::readInt("frame") + 1); };
    // Room for the log's index and a few frames' pages of the log, so that it fills many times over.
    constexpr rlim_t roomBytes = 64 * 1024;
    constexpr int frames = 200;
    std::int64_t saved = 0;
    onFullDisk(roomBytes, [&] {
        game->frames(frames);
        // Read while the limit still holds and the game is open, so that it shows what was saved
        // under the shortage and not what closing the game added later.
        saved = std::get<std::int64_t>(readSave(file).at("frame"));
    });
    EXPECT_EQ(saved, prefs::readInt("frame"));
    EXPECT_FALSE(told(game, SaveTrouble::DiskFull));
}

TEST_F(Save, AReadOnlySaveIsRefusedAndLeavesNothingOfItsOwnBehind) {
    writeSave(file, {{"money", 500}});
    // The file is closed to writing but its folder is open to everyone. The child could therefore
    // create files beside the save, and their absence at the end says something about the store
    // and not about the folder's permissions.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(file.parent_path(), fs::perms::all);
    const pid_t child = fork();
    // Assertions made in a child do not reach the parent's results, so the outcome travels in the
    // exit status. Giving up root here also leaves the parent's rights as they were.
    if (child == 0) {
        // Root may write to any file, so the game is somebody else here.
        if (const passwd* nobody = getpwnam("nobody"); geteuid() == 0 && (!nobody || setuid(nobody->pw_uid) != 0))
            _exit(2);
        try {
            SaveStore store(file);
        } catch (const Error& refusal) {
            _exit(std::string_view(refusal.what()).ends_with("read-only") ? 0 : 3);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: cannot leave root, 3: refused for another reason";
    for (const char* ending : {"-wal", "-shm", ".lock"})
        EXPECT_FALSE(fs::exists(file.string() + ending)) << ending;
}

// What a launch opens becomes the newest backup and the others move down. After the launches 1 to
// 5 the backups hold 5, 4 and 3, while 1 and 2 have been pushed out and a fourth file never
// exists.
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
    // The same as before the three launches: what they opened equals the newest backup, and saving
    // it again would have cost the 4 and the 3.
    EXPECT_EQ(moneyIn(backups), (std::vector<std::int64_t>{5, 4, 3, -1}));
}

TEST_F(Save, ALogIsAppliedOnlyToTheFileThatItWasWrittenOn) {
    const fs::path log = file.string() + "-wal";
    const fs::path backup = file.string() + ".backup";
    // The file holds 300 before each fault, and the killed copy's log would make it 50. That log
    // may count only while the save is still the file it was written on; in the other cases the
    // money must stay 300 and the log be put aside.
    const struct {
        const char* fault;
        std::function<void()> make;
        std::int64_t money;
    } cases[] = {
        {"the killed copy's own log", [&] { killedAfterSaving(file, 50); }, 50},
        {"the backup copied over the save by hand",
         [&] {
             killedAfterSaving(file, 50);
             fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
         },
         300},
        {"the backup moved in place of the save",
         [&] {
             killedAfterSaving(file, 50);
             // Copied first and then renamed, so that the backup itself stays for the check at the
             // end. The rename puts another file under the save's name, whereas the case above
             // writes new contents over it.
             fs::copy_file(backup, folder.file("restored"));
             fs::rename(folder.file("restored"), file);
         },
         300},
        {"another save's log",
         [&] {
             const fs::path other = folder.file("other.db");
             killedAfterSaving(other, 999'999);
             // Without an option to overwrite, this throws if a log is there already, so it relies
             // on the launches before having ended without leaving one.
             fs::copy_file(other.string() + "-wal", log);
         },
         300},
    };
    for (const auto& c : cases)
        for (const bool cutNote : {false, true}) {
            SCOPED_TRACE(c.fault + std::string(cutNote ? ", with a note of before" : ""));
            for (const fs::path& each : fs::directory_iterator(file.parent_path()))
                fs::remove(each);
            launch({{"money", 100}});
            launch({{"money", 200}});
            launch({{"money", 300}});
            c.make();
            if (cutNote)
                cutToNoteOfBefore(file);

            const Session game = launch();
            const bool setAside = c.money != 50;
            EXPECT_EQ(prefs::readInt("money"), c.money);
            EXPECT_EQ(told(game, SaveTrouble::LogSetAside), setAside);
            EXPECT_EQ(fs::exists(log.string() + ".unused"), setAside);
            // The launch has backed up what it opened, unless the newest backup holds that already: a second copy of
            // it would push the launch before out.
            const std::vector<std::int64_t> backedUp =
                setAside ? std::vector<std::int64_t>{300, 200, 100} : std::vector<std::int64_t>{50, 300, 200};
            EXPECT_EQ(moneyIn({backup, backup.string() + ".1", backup.string() + ".2"}), backedUp);
        }
}

TEST_F(Save, ACopyOfTheFolderOfAKilledCopyGoesOnFromItsLastFrame) {
    // Copied files are new ones to the file system, so the log has to be recognised without the
    // old file's identity. The shortened note is tried only with the times kept.
    const struct {
        const char* way;
        bool keepsTimes;
        bool noteOfBefore;
    } ways[] = {{"copied as cp -a copies", true, false},
                {"put back by a backup program, at new times", false, false},
                {"copied as cp -a copies, killed in a game from before the save's bytes were noted", true, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        for (const fs::path& each : fs::directory_iterator(file.parent_path()))
            fs::remove(each);
        launch({{"money", 100}});
        launch({{"money", 200}});
        killedAfterSaving(file, 50);
        // Without a log the launch would have nothing to take over, and the test would say nothing
        // about recognising one.
        ASSERT_GT(fs::file_size(file.string() + "-wal"), 0) << "the kill left no log";
        if (way.noteOfBefore)
            cutToNoteOfBefore(file);

        const TempFolder elsewhere;
        const fs::path copied = copyFolder(elsewhere, way.keepsTimes);
        const Session game = launchOn(copied);
        EXPECT_EQ(prefs::readInt("money"), 50);
        EXPECT_FALSE(told(game, SaveTrouble::LogSetAside));
        EXPECT_FALSE(fs::exists(copied.string() + "-wal.unused"));
    }
}

TEST_F(Save, ASecondCopyIsTurnedAwayByEveryNameOfTheFile) {
    writeSave(file, {{"money", 500}});
    // The child sends a byte through the pipe once its store is open, and the parent blocks until
    // it arrives. A sleep instead could let the parent open the save first and make the wrong copy
    // the second one.
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t first = fork();
    if (first == 0) {
        const SaveStore store(file);
        (void)!write(ready[1], "!", 1);
        pause();
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    // Has to exist before the names are tried: one link is made in it, and the path that goes
    // through it and back resolves only if it is there.
    fs::create_directory(folder.file("elsewhere"));
    const auto hardLink = [&](const fs::path& name) { fs::create_hard_link(file, name); };
    const struct {
        const char* kind;
        fs::path name;
        std::function<void(const fs::path&)> make;
    } names[] = {
        {"the same name", file, [](const fs::path&) {}},
        {"a hard link", folder.file("link.db"), hardLink},
        {"a hard link in another folder", folder.file("elsewhere/link.db"), hardLink},
        {"a symbolic link", folder.file("symbolic.db"), [&](const fs::path& name) { fs::create_symlink(file, name); }},
        {"a way round", folder.file("elsewhere/../save.db"), [](const fs::path&) {}},
    };
    const auto filesNow = [&] {
        std::set<fs::path> files;
        for (const fs::path& each : fs::recursive_directory_iterator(file.parent_path()))
            files.insert(each);
        return files;
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.kind);
        name.make(name.name);
        // Taken after the new name has been made, so that the link itself is no difference. What
        // remains to be found is anything that the refused opening leaves beside any of the names.
        const std::set<fs::path> before = filesNow();
        try {
            const SaveStore second(name.name);
            ADD_FAILURE() << "a second copy has opened the save";
        } catch (const Error& refusal) {
            EXPECT_THAT(refusal.what(), testing::EndsWith("is in use by another copy of the game"));
        }
        EXPECT_EQ(filesNow(), before);
    }
    // The child waits in pause() with the save open and would never end by itself.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    for (const int end : ready)
        close(end);
}

TEST_F(Save, AFullDiskIsNamedAndLeavesNoCopyBehind) {
    const std::string backup = file.string() + ".backup";
    // A fresh case starts with an empty folder. The others have a save of over 200,000 bytes, for
    // which 65,536 bytes are too few. Failing to back up does not stop the game from opening the
    // save; it is only told on the console.
    const struct {
        const char* when;
        bool fresh;
        rlim_t roomBytes;
        bool refused;
    } cases[] = {
        {"a new save cannot be begun", true, 0, true},
        {"the log's index cannot be made", false, 0, true},
        // Room for the log's index, not for a copy of so large a save.
        {"the launch's backup cannot be made", false, 64 * 1024, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        for (const fs::path& each : fs::directory_iterator(file.parent_path()))
            fs::remove(each);
        if (!c.fresh) {
            launch({{"money", 500}, {"filler", std::string(200'000, 'x')}});
            // Played on since it was backed up.
            Session game = launch();
            // Makes the save differ from its newest backup, which holds 500. A launch that finds
            // its state backed up already would make no copy, and the last case would not meet the
            // full disk.
            prefs::writeInt("money", 600);
            game->frames(1);
        }
        std::string said = "opened";
        const std::string console = onFullDisk(c.roomBytes, [&] {
            try {
                const SaveStore store(file);
            } catch (const Error& refusal) {
                said = refusal.what();
            }
        });
        const std::string fullDisk = "cannot write the save " + file.string() + ": the disk is full";
        EXPECT_EQ(said, c.refused ? fullDisk : "opened");
        if (!c.refused) {
            EXPECT_THAT(console, testing::HasSubstr("no backup was made: " + fullDisk));
        }
        for (const char* ending : {".tmp", ".backup.tmp", "-wal", "-shm"})
            EXPECT_FALSE(fs::exists(file.string() + ending)) << ending;
        EXPECT_EQ(fs::exists(file.string() + ".lock"), !c.fresh) << "the earlier launches' note is kept, and no other";
        // Nothing has been moved down to make way for it.
        if (!c.fresh) {
            EXPECT_EQ(moneyIn({backup, backup + ".1", backup + ".2"}), (std::vector<std::int64_t>{500, -1, -1}));
        }
    }
}

TEST_F(Save, ABackupThatCannotBePutInPlaceLeavesNoCopyBehind) {
    for (int money = 1; money <= 3; ++money)
        launch({{"money", money}});
    const std::string backup = file.string() + ".backup";
    // A folder in the oldest one's place turns the backup moved down onto it away.
    fs::remove(backup + ".2");
    // The folder is not empty, so neither renaming a file onto it nor a plain remove clears it
    // away. The launch with 4 cannot move the backups down, and 3 and 2 must stay where they were.
    fs::create_directories(backup + ".2/kept");
    const std::string console = consoleOf([&] { launch({{"money", 4}}); });
    EXPECT_THAT(console, testing::HasSubstr("no backup was made"));
    EXPECT_FALSE(fs::exists(backup + ".tmp"));
    EXPECT_EQ(moneyIn({file, backup, backup + ".1"}), (std::vector<std::int64_t>{4, 3, 2}));
}

TEST_F(Save, ALaunchRemovesTheCopiesThatAKilledLaunchLeftHalfMade) {
    launch({{"money", 500}});
    const std::string backup = file.string() + ".backup";
    // SQLite names a rollback journal after its database, so the middle one belongs to the first.
    // They hold junk, which must neither be taken for a save nor get in the way of the launch.
    for (const std::string& stray : {file.string() + ".tmp", file.string() + ".tmp-journal", backup + ".tmp"})
        std::ofstream(stray) << std::string(4096, 'x');
    const Session game = launch();
    EXPECT_EQ(prefs::readInt("money"), 500);
    for (const std::string& stray : {file.string() + ".tmp", file.string() + ".tmp-journal", backup + ".tmp"})
        EXPECT_FALSE(fs::exists(stray)) << stray;
}

TEST_F(Save, KilledAtAnyMomentItHoldsWholeFramesOnly) {
    // All rounds go on with the same save, and the kill comes from 0 to 72 ms after the fork, so
    // it may hit the start, a write or the time between. Each session of the parent ends with its
    // round, before the next child opens the file.
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            Session game = launch();
            create("spender").add<Probe>().gui = [] {
                // The two counters start at 0 and move in opposite directions, so their sum is 0
                // after every pass. Ten whole frames of two passes give 20 and -20; an odd count
                // would mean that half a frame was saved.
                prefs::writeInt("spent", prefs::readInt("spent") + 1);
                prefs::writeInt("money", prefs::readInt("money") - 1);
            };
            game->frames(1'000'000'000);
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Session game = launch();
        ASSERT_TRUE(game->runtime().textsInView().empty()) << "the save was found damaged";
        ASSERT_EQ(prefs::readInt("spent"), -prefs::readInt("money"));
        ASSERT_EQ(prefs::readInt("spent") % 2, 0) << "both passes of a frame are saved together";
    }
}

TEST_F(Save, KilledWhileItsLogIsTakenInTheLogIsStillTheGamesOwn) {
    // So much written each frame brings the log to a checkpoint every few dozen frames.
    const std::string bulk(100'000, 'x');
    // About fifty copies of the bulk text fill this much, so a log that was never taken in would
    // soon pass it.
    constexpr std::uintmax_t logBytesAtMost = 5'000'000;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            Session game = launch();
            create("writer").add<Probe>().gui = [&] {
                const int frame = prefs::readInt("frame") + 1;
                prefs::writeInt("frame", frame);
                // The frame's number makes the text a new one each time, as an unchanged value
                // would not be written and the log would not grow. It also ties the text to the
                // counter saved with it.
                prefs::writeText("bulk", bulk + std::to_string(frame));
            };
            game->frames(1'000'000'000);
            _exit(0);
        }
        // From 20 to 153 ms, to spread the kills over different states of the log.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const fs::path log = file.string() + "-wal";
        ASSERT_LT(fs::exists(log) ? fs::file_size(log) : 0, logBytesAtMost) << "the log is never taken in";

        // A copy of the folder first, which leaves the folder itself as it was.
        const TempFolder elsewhere;
        // The order matters: opening the save takes its log in, after which a copy would no longer
        // show the state that the kill left.
        for (const fs::path& save : {copyFolder(elsewhere, false), file}) {
            SCOPED_TRACE(save);
            Session game = launchOn(save);
            ASSERT_TRUE(game->runtime().textsInView().empty()) << "the game's own log was set aside";
            const int frame = prefs::readInt("frame");
            // A frame of 0 means that the child was killed before its first save, so there is no
            // text yet. The comparison is made inside the assertion so that a failure prints the
            // frame and not 100,000 characters.
            ASSERT_TRUE(prefs::readText("bulk") == (frame == 0 ? "" : bulk + std::to_string(frame)))
                << "frame " << frame;
        }
    }
}

} // namespace
