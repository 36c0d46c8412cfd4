// Writes that the disk turns away.

#include "save_fixture.h"
#include "support/failing_disk.h"
#include "support/probe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

// The value is written to the prefs once, while there is no room at all. It reaches the file later
// without another call from the game, so a failed write has to keep what it was to save.
TEST_F(Save, AFailedWriteIsReportedAndTriedAgain) {
    Session game = launch();
    onFullDisk(0, [&] {
        prefs::writeInt("money", 42);
        game->frames(3);
    });

    EXPECT_TRUE(told(game, SaveTrouble::DiskFull));
    game->wait(2);
    EXPECT_EQ(readSave(file), (SavedValues{{"money", 42}}));
}

TEST_F(Save, OnADiskWithRoomForTheSaveButNotForItsGrowingLogEveryFrameIsSaved) {
    Session game = launch();
    // Counts on from the stored value, twice a frame, so that each frame has something new to
    // save.
    create("counter").add<Probe>().gui = [] { prefs::writeInt("frame", prefs::readInt("frame") + 1); };
    // Room for the log's index and a few frames' pages of the log, so that it fills many times over.
    constexpr rlim_t roomBytes = 64 * 1024;
    constexpr int frames = 200;
    std::int64_t saved = 0;
    onFullDisk(roomBytes, [&] {
        game->frames(frames);
        // Read while the disk is still short of room: afterwards a delayed retry could fill the
        // gap and hide a frame that was not saved in time.
        saved = std::get<std::int64_t>(readSave(file).at("frame"));
    });
    EXPECT_EQ(saved, prefs::readInt("frame"));
    EXPECT_FALSE(told(game, SaveTrouble::DiskFull));
}

namespace {

/// What a player who is not root is told when the game cannot use `save`: "opened" where it can.
std::string refusalToSomebodyElse(const fs::path& save) {
    // Carries the child's answer back, since changing the user has to happen in a process of its
    // own: the test itself could not become root again.
    int said[2];
    if (pipe(said) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        std::string refusal = "opened";
        // Root may write to any file, so the game is somebody else here.
        if (const passwd* nobody = getpwnam("nobody"); geteuid() == 0 && (!nobody || setuid(nobody->pw_uid) != 0))
            refusal = "cannot leave root";
        else
            try {
                const SaveStore store(save);
            } catch (const Error& failure) {
                refusal = failure.what();
            }
        const bool whole = write(said[1], refusal.data(), refusal.size()) == static_cast<ssize_t>(refusal.size());
        // Leaves without running destructors or exit handlers, which belong to the test process
        // that this one was copied from.
        _exit(whole ? 0 : 1);
    }
    // The reading below ends when no writer is left, so keeping this end open would make it wait
    // for ever.
    close(said[1]);
    std::string refusal;
    char chunk[256];
    for (ssize_t got = 0; (got = read(said[0], chunk, sizeof chunk)) > 0;)
        refusal.append(chunk, static_cast<std::size_t>(got));
    close(said[0]);
    // Collects the ended child, which would otherwise linger as a zombie.
    waitpid(child, nullptr, 0);
    return refusal;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> found{fs::directory_iterator(folder), fs::directory_iterator()};
    // A folder is listed in no particular order, and the lists are compared element by element.
    std::ranges::sort(found);
    return found;
}

} // namespace

TEST_F(Save, ASaveOrAFolderThatThePlayerMayNotWriteIsRefusedInPlainWordsAndGetsNothingNew) {
    constexpr auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // A folder needs the execute bits to be entered. Without the write bits, files in it can be
    // read but none added or removed.
    constexpr auto open = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const struct {
        const char* shut;
        bool saved;
        fs::perms save;
        fs::perms folder;
        /// Whether an earlier launch has left its note beside the save.
        bool noted;
        const char* reason;
    } cases[] = {
        {"the save", true, readOnly, fs::perms::all, false, "it may not be written to"},
        {"the folder", true, fs::perms::all, open, true, "its folder {} may not be written to"},
        {"the folder, where no launch has been", true, fs::perms::all, open, false,
         "its folder {} may not be written to"},
        {"the save and the folder", true, readOnly, open, true, "neither it nor its folder {} may be written to"},
        {"the folder of a new save", false, {}, open, false, "its folder {} may not be written to"},
    };
    // The other user has to pass through this folder to reach the cases inside it.
    fs::permissions(folder.file(""), fs::perms::all);
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shut);
        const fs::path place = folder.file(std::to_string(++round));
        const fs::path save = place / "save.db";
        fs::create_directory(place);
        if (c.saved) {
            writeSave(save, {{"money", 500}});
            fs::permissions(save, c.save);
        }
        // The note is made beforehand and open to all, so that in this case the folder alone
        // stands in the way.
        if (c.noted) {
            std::ofstream(save.string() + ".lock");
            fs::permissions(save.string() + ".lock", fs::perms::all);
        }
        // Shut last, because the save and the note have to be created in it first.
        fs::permissions(place, c.folder);
        const std::vector<fs::path> before = filesIn(place);

        EXPECT_EQ(refusalToSomebodyElse(save), "cannot write the save " + save.string() + ": " +
                                                   fmt::format(fmt::runtime(c.reason), place.string()));
        EXPECT_EQ(filesIn(place), before);
        // Opened again so that the files can be removed when the test is not run by root.
        fs::permissions(place, fs::perms::all);
    }
}

TEST_F(Save, ALastWriteThatTheDiskTurnsAwayNamesWhatHappened) {
    const struct {
        int systemError;
        SaveTrouble trouble;
        const char* reason;
    } cases[] = {
        {ENOSPC, SaveTrouble::DiskFull, "the disk is full"},
        {EDQUOT, SaveTrouble::DiskFull, "the disk is full"},
        {EROFS, SaveTrouble::ReadOnly, "the disk is read-only"},
        {EIO, SaveTrouble::DiskFault, "the disk failed to read or write it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        SaveStore store(file);
        // Adding the error number gives each case a value of its own, so there is a change to
        // write each time; with ENOSPC as 28 it is 628.
        store.set("money", std::int64_t{600 + c.systemError});
        // Made after the store has opened and taken the value, so that the failure falls on the
        // write. It is also destroyed before the store.
        const FailingDisk disk(c.systemError);
        try {
            store.write();
            ADD_FAILURE() << "written";
        } catch (const FailedWrite& failure) {
            EXPECT_EQ(failure.what(), "cannot write the save " + file.string() + ": " + c.reason);
            EXPECT_EQ(failure.trouble, c.trouble);
        }
    }
}

TEST_F(Save, AFailureThatTheSystemHadNoPartInIsNotToldByWhatTheSystemSaidBefore) {
    // SQLite turns a path longer than it takes away without asking the system.
    fs::path deep = file.parent_path();
    // Adds 101 characters at a time until the path has at least 600. A single name of that length
    // would be refused by the file system itself.
    while (deep.string().size() < 600)
        deep /= std::string(100, 'f');
    fs::create_directories(deep);
    const fs::path save = deep / "save.db";
    // A killed game's journal, so that the game finds what it looks for beside the save and the system's error stays
    // as a write that found no room left it.
    for (const char* ending : {"-wal", "-shm"})
        std::ofstream(save.string() + ending);
    // Planted right before the opening, after the file calls that might change it. Code that
    // trusted a leftover errno would report a full disk here.
    errno = ENOSPC;
    try {
        const Database database(save);
        ADD_FAILURE() << "opened";
    } catch (const FailedWrite& failure) {
        // The message ends with the path, because there is no system error to give as a reason.
        EXPECT_EQ(failure.what(), "cannot open the save " + save.string());
        EXPECT_EQ(failure.trouble, SaveTrouble::WriteFailed);
    }
}

TEST_F(Save, AFullDiskIsNamedAndLeavesNoCopyBehind) {
    const std::string backup = file.string() + ".backup";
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
            // This session ends with the statement, leaving a save of 500 that is far larger than
            // 64 KiB because of its filler.
            launch({{"money", 500}, {"filler", std::string(200'000, 'x')}});
            // Played on since it was backed up.
            Session game = launch();
            // The save now says 600 and its backup 500, so the next opening has something new to
            // back up, and that copy does not fit.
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
        // A backup that cannot be made is no reason to keep the player out: the save opens, and
        // the failure goes to the console.
        EXPECT_EQ(said, c.refused ? fullDisk : "opened");
        if (!c.refused) {
            EXPECT_THAT(console, testing::HasSubstr("no backup was made: " + fullDisk));
        }
        // A write that broke off must take its half-made files with it, since they would use up
        // the little room left.
        for (const char* ending : {".tmp", ".backup.tmp", "-wal", "-shm"})
            EXPECT_FALSE(fs::exists(file.string() + ending)) << ending;
        EXPECT_EQ(fs::exists(file.string() + ".lock"), !c.fresh) << "the earlier launches' note is kept, and no other";
        // Nothing has been moved down to make way for it.
        if (!c.fresh) {
            // The older backup is still in first place with 500. Had the backups been shifted
            // before the copy was known to fit, it would be found under ".1".
            EXPECT_EQ(moneyIn({backup, backup + ".1", backup + ".2"}), (std::vector<std::int64_t>{500, -1, -1}));
        }
    }
}
