// Writes that the disk turns away.

#include "save_fixture.h"
#include "support/probe.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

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
    create("counter").add<Probe>().gui = [] { prefs::writeInt("frame", prefs::readInt("frame") + 1); };
    // Room for the log's index and a few frames' pages of the log, so that it fills many times over.
    constexpr rlim_t roomBytes = 64 * 1024;
    constexpr int frames = 200;
    std::int64_t saved = 0;
    onFullDisk(roomBytes, [&] {
        game->frames(frames);
        saved = std::get<std::int64_t>(readSave(file).at("frame"));
    });
    EXPECT_EQ(saved, prefs::readInt("frame"));
    EXPECT_FALSE(told(game, SaveTrouble::DiskFull));
}

TEST_F(Save, AReadOnlySaveIsRefusedAndLeavesNothingOfItsOwnBehind) {
    writeSave(file, {{"money", 500}});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(file.parent_path(), fs::perms::all);
    const pid_t child = fork();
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
            launch({{"money", 500}, {"filler", std::string(200'000, 'x')}});
            // Played on since it was backed up.
            Session game = launch();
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
