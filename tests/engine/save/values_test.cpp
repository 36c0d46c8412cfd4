// Saved values: their kinds, and the texts that a number would write over.

#include "save_fixture.h"

using namespace engine;

// Stores values of one kind and reads or overwrites them as another, through the running game and
// through the file itself. Reading converts where the value has a clear meaning and otherwise
// gives 0. Writing a number over a text that is no number first puts a copy of the whole save
// aside, once in a session.
TEST_F(Save, KeepsKindsAndUnknownKeysAndWritesOnlyChanges) {
    Session game = launch({{"stranger", "kept"}, {"huge", std::int64_t{1} << 40}});
    for (int n = 0; n < 5; ++n) {
        prefs::writeInt("int", 7);
        prefs::writeFloat("float", 0.33f);
        // The quote, bracket and dashes would end the statement early if the text were pasted into
        // SQL.
        prefs::writeText("text", "вход'); --");
        game->frames(1);
    }
    // The first round alone changes anything; the other four write what is already there.
    EXPECT_EQ(game->runtime().saveCount(), 1);

    game.relaunch();
    EXPECT_EQ(prefs::readInt("int"), 7);
    EXPECT_EQ(prefs::readFloat("float"), 0.33f);
    EXPECT_EQ(prefs::readText("text"), "вход'); --");
    EXPECT_EQ(prefs::readText("stranger"), "kept");
    // 2 to the power of 40 does not fit an int, so the nearest limit is read.
    EXPECT_EQ(prefs::readInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs::readInt("float"), 0);
    EXPECT_EQ(prefs::readFloat("int"), 7);
    EXPECT_EQ(prefs::readText("int"), "7");
}

TEST_F(Save, AValueOfAnotherKindIsReadForWhatItMeans) {
    const struct {
        // Put into the SQL as it stands. The value column has no type, so SQLite keeps '4321' as a
        // text and 4321.0 as a real number. Halves round away from zero, as -4321.5 to -4322, and
        // spaces around a number are passed over.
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
        file = folder.file(std::to_string(++round) + ".db");
        runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('money', " + c.stored + ")");
        Session game = launch();
        EXPECT_EQ(prefs::readInt("money"), c.asInt);
        EXPECT_EQ(prefs::readFloat("money"), c.asFloat);
        EXPECT_EQ(prefs::readText("money"), c.asText);
    }
}

TEST_F(Save, ANumberWrittenOverATextThatIsNoneKeepsACopyOfTheSaveFirst) {
    const struct {
        const char* stored;
        SavedValue written;
        // Only a number over a text or blob that is no number asks for a copy: 5 over 'abc' does,
        // while 5 over '4321' or a text over 'abc' does not.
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
        // The second row is not written over, so finding it in the copy shows that the whole save
        // was copied.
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
        EXPECT_TRUE(!c.kept || readSave(copy) == before);
    }
}

TEST_F(Save, EachSessionKeepsItsOwnCopyOfTheTextsItWritesOver) {
    runSql(file, std::string(gameTable) + "INSERT INTO prefs VALUES('a', 'x'), ('b', 'y'), ('c', 'z')");
    const SavedValues first = readSave(file);
    const fs::path copy = file.string() + ".odd-values";
    const fs::path secondCopy = copy.string() + "-2";
    Session game = launch();
    // Each key is saved in a frame of its own. The copy made for a already holds the text of b.
    for (const char* key : {"a", "b"}) {
        prefs::writeInt(key, 1);
        game->frames(1);
    }
    EXPECT_FALSE(fs::exists(secondCopy)) << "one copy holds every text of a session";

    game.relaunch();
    prefs::writeInt("c", 1);
    game->frames(1);
    EXPECT_EQ(readSave(copy), first);
    // The second copy shows the save as the second session found it, with a and b already numbers
    // and only c still a text.
    EXPECT_EQ(readSave(secondCopy), (SavedValues{{"a", 1}, {"b", 1}, {"c", "z"}}));
}
