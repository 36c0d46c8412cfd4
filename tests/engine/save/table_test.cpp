// A table that another program has made or changed.

#include "save_fixture.h"

using namespace engine;

// Makes saves with SQL as another program might, launches the game on them and writes values that
// their rules may refuse. A table that differs from the game's own in more than its spelling is
// kept beside the save under the ending .unwritable, and a new file takes over its values and the
// later changes. The first test has the difference there before the launch, while the other two
// add a trigger once the game runs, so that the refusal is met by a write.
TEST_F(Save, ATableThatRefusesWritesIsKeptAsItWasAndANewFileGoesOnWithItsValues) {
    const std::string values = "INSERT INTO prefs VALUES('money', 4321), ('mus', 0.5);";
    const struct {
        const char* table;
        std::string statements;
        // Whether the launch has to set the file aside. It is also true for tables that would take
        // both writes below, such as one with NOT NULL or a default on its values: what counts is
        // that the table is not the game's own. Other spacing, letter case, quotes and comments
        // make no difference, nor do a plain index on the values or objects that belong to other
        // tables.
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
        {"the game's own, spaced out", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);" + values, false},
        {"the game's own, in other letters and quotes",
         "create table [Prefs] ( `KEY` text primary key , \"value\" );" + values, false},
        {"the game's own, its names quoted as texts, with comments",
         "CREATE TABLE 'prefs'('key' TEXT PRIMARY KEY, -- what is saved\n'value' /* any kind */);" + values, false},
        {"a type for the values", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);" + values, true},
        {"another type for the keys", "CREATE TABLE prefs(key VARCHAR PRIMARY KEY, value);" + values, true},
        {"keys that differ in letter case taken as one",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value);" + values, true},
        {"values that must be there", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL);" + values, true},
        {"a value of its own", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value DEFAULT 0);" + values, true},
        {"a check of the table's own",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, CHECK(value <> 'вход'));" + values, true},
        {"no key at all, its words quoted into the type",
         "CREATE TABLE prefs(key TEXT \"PRIMARY\" KEY, value);" + values, true},
        {"rows kept by their keys alone", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;" + values,
         true},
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
        // The fixture's launch reads this member, so each case gets a database of its own, and the
        // file set aside gets a name of its own too.
        file = folder.file(std::to_string(++round) + ".db");
        runSql(file, c.statements);
        // Taken before the launch, to show later that the file set aside was not changed by a
        // single byte.
        const std::string bytes = bytesOf(file);
        const SavedValues held = readSave(file);
        const fs::path aside = file.string() + ".unwritable";

        Session game = launch();
        // Asked before anything is written. The rules that concern only the key stars match no row
        // in the file, so copying the held values would not have set them off, and the launch has
        // to find them in another way.
        EXPECT_EQ(told(game, SaveTrouble::Rebuilt), c.refuses);
        EXPECT_EQ(game->runtime().saved(), held);
        // This text breaks several of the rules: it is of the type text, it is the very value that
        // one check forbids, and json_extract fails on it because it is not JSON.
        prefs::writeText("DailyStatus", "вход");
        // The same value as the money's, under a key of its own.
        prefs::writeInt("stars", 4321);
        game->frames(1);
        SavedValues written = held;
        written["DailyStatus"] = "вход";
        written["stars"] = std::int64_t{4321};
        // Checked for both kinds of table: the save at the usual path holds the old values and
        // both new ones, whether or not the file was replaced.
        EXPECT_EQ(readSave(file), written);
        // The next check reads this file, so the test stops here if it is not as expected.
        ASSERT_EQ(fs::exists(aside), c.refuses);
        EXPECT_TRUE(!c.refuses || bytesOf(aside) == bytes) << "kept as it was";

        // The save now has the game's own table, so a second launch finds nothing to replace.
        game.relaunch();
        EXPECT_FALSE(told(game, SaveTrouble::Rebuilt)) << "told again";
    }
}

TEST_F(Save, ARuleThatAnotherProgramAddsDuringPlayIsMetAtTheFirstRefusalAndEveryChangeIsSaved) {
    runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('money', 4321), ('mus', 0.5)");
    const SavedValues held = readSave(file);
    Session game = launch();
    // Added after the launch has looked at the table, and for the key money alone, so a write of
    // DailyStatus by itself would still pass.
    runSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'money' "
                 "BEGIN SELECT RAISE(ABORT, 'no'); END");

    prefs::writeInt("money", 4400);
    prefs::writeText("DailyStatus", "вход");
    game->frames(2); // The notice comes in the frame after the write.
    EXPECT_TRUE(told(game, SaveTrouble::Rebuilt));
    // The refused values reach the new file in the end, so the player is told of the replacement
    // and not of a failed write.
    EXPECT_FALSE(told(game, SaveTrouble::WriteFailed));
    // The old file has neither change, not even DailyStatus, which its trigger would have let
    // through.
    EXPECT_EQ(readSave(file.string() + ".unwritable"), held) << "kept as it stood";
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
    // This has to come before the limit below, as adding the trigger itself writes to the disk.
    runSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    // With room for 0 bytes no regular file can be written, so the copy to set aside cannot be
    // made. The second frame is for the notice, which comes up after the frame that tried to save.
    onFullDisk(0, [&] {
        prefs::writeInt("money", 4400);
        game->frames(2);
    });
    EXPECT_TRUE(told(game, SaveTrouble::DiskFull));
}
