// The write-ahead log beside the save, and copies that are killed while they write it.

#include "save_fixture.h"
#include "support/probe.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

// The killed copy had 50 in its log and the save underneath holds 300, so the money read
// afterwards tells whether the log was applied. A log laid over a file it does not belong to would
// mix pages of two states, so it is set aside instead.
TEST_F(Save, ALogIsAppliedOnlyToTheFileThatItWasWrittenOn) {
    const fs::path log = file.string() + "-wal";
    const fs::path backup = file.string() + ".backup";
    const struct {
        const char* fault;
        std::function<void()> make;
        std::int64_t money;
    } cases[] = {
        {"the killed copy's own log", [&] { killedAfterSaving(file, 50); }, 50},
        {"the backup copied over the save by hand",
         [&] {
             killedAfterSaving(file, 50);
             // Overwrites the bytes in place, whereas the next case renames a fresh file over the
             // save. The log has to be told apart in both.
             fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
         },
         300},
        {"the backup moved in place of the save",
         [&] {
             killedAfterSaving(file, 50);
             fs::copy_file(backup, folder.file("restored"));
             fs::rename(folder.file("restored"), file);
         },
         300},
        {"another save's log",
         [&] {
             const fs::path other = folder.file("other.db");
             // An amount that none of the other saves hold, so it would give the foreign log away
             // if it were applied.
             killedAfterSaving(other, 999'999);
             fs::copy_file(other.string() + "-wal", log);
         },
         300},
    };
    for (const auto& c : cases)
        for (const bool cutNote : {false, true}) {
            SCOPED_TRACE(c.fault + std::string(cutNote ? ", with a note of before" : ""));
            playedAfresh({100, 200, 300});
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
            // Three backups are kept. When the log is applied, the launch opens 50, puts it in
            // front and drops the 100; when it is set aside, the launch opens 300, which is the
            // newest backup already, and nothing moves.
            EXPECT_EQ(moneyIn({backup, backup.string() + ".1", backup.string() + ".2"}), backedUp);
        }
}

TEST_F(Save, ACopyOfTheFolderOfAKilledCopyGoesOnFromItsLastFrame) {
    const struct {
        const char* way;
        bool keepsTimes;
        bool noteOfBefore;
    } ways[] = {{"copied as cp -a copies", true, false},
                {"put back by a backup program, at new times", false, false},
                {"copied as cp -a copies, killed in a game from before the save's bytes were noted", true, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        playedAfresh({100, 200});
        killedAfterSaving(file, 50);
        // With an empty log the checks below would say nothing about its being recognised.
        ASSERT_GT(fs::file_size(file.string() + "-wal"), 0) << "the kill left no log";
        if (way.noteOfBefore)
            cutToNoteOfBefore(file);

        const TempFolder elsewhere;
        // The copies are new files, and in the second way their times are new as well, so neither
        // the file's identity nor its times can be what ties the log to the save.
        const fs::path copied = copyFolder(elsewhere, way.keepsTimes);
        const Session game = launchOn(copied);
        EXPECT_EQ(prefs::readInt("money"), 50);
        EXPECT_FALSE(told(game, SaveTrouble::LogSetAside));
        EXPECT_FALSE(fs::exists(copied.string() + "-wal.unused"));
    }
}

TEST_F(Save, KilledAtAnyMomentItHoldsWholeFramesOnly) {
    // The rounds go on from one another's save, and the kill comes 0 to 72 ms after the fork, so
    // it falls at different points of launching, playing and writing.
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            Session game = launch();
            // Each pass moves one coin from money to spent, starting from nothing, so the two
            // always cancel out. After three whole frames they are 6 and -6; a save torn between
            // the two writes would show 7 and -6.
            create("spender").add<Probe>().gui = [] {
                prefs::writeInt("spent", prefs::readInt("spent") + 1);
                prefs::writeInt("money", prefs::readInt("money") - 1);
            };
            // Far more frames than fit before the kill, so the child never gets to the end by
            // itself.
            game->frames(1'000'000'000);
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Session game = launch();
        ASSERT_TRUE(game->runtime().textsInView().empty()) << "the save was found damaged";
        ASSERT_EQ(prefs::readInt("spent"), -prefs::readInt("money"));
        // A frame adds 2 to the count, so an odd number would mean that half a frame was saved.
        ASSERT_EQ(prefs::readInt("spent") % 2, 0) << "both passes of a frame are saved together";
    }
}

TEST_F(Save, KilledWhileItsLogIsTakenInTheLogIsStillTheGamesOwn) {
    // So much written each frame brings the log to a checkpoint every few dozen frames.
    const std::string bulk(100'000, 'x');
    // Room for about 50 of the 100,000-byte texts. A log that was never written back into the save
    // would outgrow it.
    constexpr std::uintmax_t logBytesAtMost = 5'000'000;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            Session game = launch();
            create("writer").add<Probe>().gui = [&] {
                // The same number goes into the counter and onto the end of the text, which shows
                // afterwards whether the two come from one frame.
                const int frame = prefs::readInt("frame") + 1;
                prefs::writeInt("frame", frame);
                prefs::writeText("bulk", bulk + std::to_string(frame));
            };
            game->frames(1'000'000'000);
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const fs::path log = file.string() + "-wal";
        ASSERT_LT(fs::exists(log) ? fs::file_size(log) : 0, logBytesAtMost) << "the log is never taken in";

        // A copy of the folder first, which leaves the folder itself as it was.
        const TempFolder elsewhere;
        // The copy is made while this list is built, before either save is launched, because a
        // launch changes the files it opens.
        for (const fs::path& save : {copyFolder(elsewhere, false), file}) {
            SCOPED_TRACE(save);
            Session game = launchOn(save);
            ASSERT_TRUE(game->runtime().textsInView().empty()) << "the game's own log was set aside";
            const int frame = prefs::readInt("frame");
            // Compared inside ASSERT_TRUE so that a failure does not print two texts of 100,000
            // characters. Frame 0 means the kill came before the first save, when there is no text
            // yet.
            ASSERT_TRUE(prefs::readText("bulk") == (frame == 0 ? "" : bulk + std::to_string(frame)))
                << "frame " << frame;
        }
    }
}

// A kill during the checkpoint leaves the save partly overwritten with pages from the log. Its own
// log is then needed to make it whole, while a restored backup is complete as it is and must not
// receive those pages.
TEST_F(Save, CutShortWhileItsLogIsTakenInOnlyTheGamesOwnFileGoesOnFromTheLog) {
    const fs::path backup = file.string() + ".backup";
    const struct {
        const char* way;
        std::function<fs::path(const TempFolder& elsewhere)> leave;
        std::int64_t money;
    } ways[] = {
        {"the killed copy's own file", [&](const TempFolder&) { return file; }, 50},
        {"its own file, noted by a game from before the file was noted block by block",
         [&](const TempFolder&) {
             cutToNoteOfBefore(file, 80);
             return file;
         },
         50},
        {"a copy of the folder, as cp -a copies",
         [&](const TempFolder& elsewhere) { return copyFolder(elsewhere, true); }, 50},
        {"a copy of the folder at new times", [&](const TempFolder& elsewhere) { return copyFolder(elsewhere, false); },
         50},
        {"the backup copied over the save by hand, as cp does",
         [&](const TempFolder&) {
             fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
             return file;
         },
         300},
        {"the backup copied over the save with its times, as cp -p does",
         [&](const TempFolder&) {
             fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
             // With the backup's times on it the file no longer looks freshly written, so the
             // times alone cannot show that it was replaced.
             fs::last_write_time(file, fs::last_write_time(backup));
             return file;
         },
         300},
        {"the backup moved in place of the save",
         [&](const TempFolder&) {
             fs::copy_file(backup, folder.file("restored"));
             fs::rename(folder.file("restored"), file);
             return file;
         },
         300},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        playedAfresh({100, 200, 300});
        // Kept so that the test can prove the kill came after the checkpoint had started to change
        // the save.
        const std::string before = bytesOf(file);
        // These three checks make sure that the state under test was reached. A close that had
        // finished, or had not begun its checkpoint, would let the cases pass without testing
        // anything.
        ASSERT_TRUE(killedInItsClosingCheckpoint(file, 50)) << "the close was not cut short";
        ASSERT_GT(fs::file_size(file.string() + "-wal"), 0) << "the kill left no log";
        ASSERT_NE(bytesOf(file), before) << "the checkpoint had not begun";

        const TempFolder elsewhere;
        // Either the file itself or its copy elsewhere; the launch and the check for a log set
        // aside both go by this path.
        const fs::path save = way.leave(elsewhere);
        Session game = launchOn(save);
        const bool setAside = way.money != 50;
        EXPECT_EQ(prefs::readInt("money"), way.money);
        // Text on the screen is accepted when the log was set aside, as the player is told of
        // that. Otherwise it would mean damage.
        EXPECT_TRUE(game->runtime().textsInView().empty() || setAside) << "the save was found damaged";
        EXPECT_EQ(told(game, SaveTrouble::LogSetAside), setAside);
        EXPECT_EQ(fs::exists(save.string() + "-wal.unused"), setAside);
    }
}
