// Saves that another program has written to: the game plays on with what they mean, and keeps what it cannot use.

#include "knocks.h"
#include "playtest/autoplay/autoplay.h"
#include "profile/levels/level_info.h"
#include "support/journeys.h"
#include "support/program.h"
#include "support/sql.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int money = 4321;
constexpr double secondsPlayed = 60;

std::optional<SavedValue> moneyIn(const fs::path& file) {
    const SavedValues values = fs::exists(file) ? readSave(file) : SavedValues();
    const auto found = values.find("money");
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

TEST(KnocksForeignSave, MoneyOfAnotherKindOrInATableOfAnotherProgramIsPlayedOnAndSaved) {
    const struct {
        const char* save;
        const char* statements;
        const char* shown;
        /// What the player is told, and where the file is kept as it was.
        const char* told;
        const char* kept;
    } cases[] = {
        {"money as a real", "UPDATE prefs SET value = 4321.0 WHERE key = 'money'", "4321", nullptr, nullptr},
        {"money as a text", "UPDATE prefs SET value = '4321' WHERE key = 'money'", "4321", nullptr, nullptr},
        {"money as a word", "UPDATE prefs SET value = 'lots' WHERE key = 'money'", "0", "not numbers", ".odd-values"},
        {"the table behind a view", "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT * FROM kept", "4321",
         "is not the game's", ".unwritable"},
        {"a table that aborts each write",
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END", "4321",
         "is not the game's", ".unwritable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        const TempFolder folder;
        const fs::path file = folder.file("save.db");
        writeSave(file, withFuel(300, veteranSave({{"money", money}})));
        runSql(file, c.statements);
        const std::optional<SavedValue> before = moneyIn(file);

        Session game({}, {.save = file});
        const bool toldAtOnce = c.told && game.mentions(c.told);
        openStorage(game);
        EXPECT_TRUE(game.shows(c.shown));
        game->press(Key::Back);

        playLevel(game, 1, 2);
        // Kills pay at once, and the first payment writes over the word.
        bool toldOnTheWay = false;
        for (double played = 0; played < secondsPlayed && LevelInfo::playing(); ++played) {
            playtest::autoplay(*game, 1);
            toldOnTheWay = toldOnTheWay || (c.told && game.mentions(c.told));
        }
        ASSERT_TRUE(findsTheWayHome(game));

        const std::optional<SavedValue> saved = moneyIn(file);
        const std::optional<double> savedMoney = saved ? numberIn(*saved) : std::nullopt;
        // A word's place is taken by the game's own sum; a number is paid on top of.
        EXPECT_EQ(savedMoney > money, c.shown != std::string_view("0")) << savedMoney.value_or(-1);
        EXPECT_EQ(toldAtOnce || toldOnTheWay, c.told != nullptr);
        if (c.kept) {
            EXPECT_EQ(moneyIn(file.string() + c.kept), before) << "kept";
        }
        for (const char* ending : {".odd-values", ".unwritable"})
            EXPECT_EQ(fs::exists(file.string() + ending), (c.kept && c.kept == std::string_view(ending))) << ending;
    }
}

// A tool that looks into the save while the game plays, and closes it, takes the game for gone if the game has let go
// of its locks on the file: it would take the journal in and remove it, and the game would write on into a file that
// is no longer there.
TEST(KnocksForeignSave, AProgramThatLooksIntoTheSaveDuringPlayLeavesTheGamesJournalInPlace) {
    TempFolder folder;
    const fs::path file = folder.file("save.db");
    writeSave(file, {{"petrol", 100}, {"LastTimeDay", 69}, {"LastTimeHours", 12}, {"LastTimeMinutes", 0}});
    Process game(shellWord(program("playtest")) + " --clock 2026-03-10T12:00 --save " + shellWord(file) +
                 " 2>/dev/null");
    // Each command is answered in a line, and the last one asks what is saved.
    const auto savedAfter = [&](const std::vector<std::string>& commands) {
        std::string line;
        for (const std::string& command : commands) {
            game.write(command + "\n");
            while (!(line = game.readLine()).empty() && !line.starts_with("{\"")) {
            }
        }
        return line;
    };
    savedAfter({"frames 2", "saved"});

    runSql(file, "SELECT count(*) FROM prefs");
    // Ninety minutes on, and the game is killed with its last frames in the journal only.
    EXPECT_THAT(savedAfter({"clock 2026-03-10T13:30", "frames 2", "saved"}), testing::HasSubstr(R"("petrol":190)"));
    game.signal(SIGKILL);
    game.wait();
    EXPECT_EQ(readSave(file).at("petrol"), SavedValue(std::int64_t{190}));
}

} // namespace
