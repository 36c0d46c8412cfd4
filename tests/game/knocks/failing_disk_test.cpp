// A disk that turns the game's writes away: the player is told what has happened, in the game's language.

#include "support/failing_disk.h"
#include "support/session.h"

#include <gmock/gmock.h>

#include <cerrno>

using namespace engine;

namespace {

TEST(KnocksFailingDisk, AWriteThatFailsIsToldForWhatHappenedInTheGamesLanguage) {
    const struct {
        const char* fault;
        int systemError;
        const char* english;
        const char* russian;
    } cases[] = {
        {"a full disk", ENOSPC, "Check your disk space", "Проверьте место на диске"},
        {"a quota", EDQUOT, "Check your disk space", "Проверьте место на диске"},
        {"a disk gone read-only", EROFS, "is read-only", "только для чтения"},
        {"a failing disk", EIO, "the disk failed to read or write", "диск не смог прочитать или записать"},
    };
    for (const auto& c : cases)
        for (const bool russian : {false, true}) {
            SCOPED_TRACE(c.fault + std::string(russian ? " in Russian" : ""));
            Session game({{"rus", russian ? 1 : 0}});
            {
                const FailingDisk disk(c.systemError);
                prefs::writeInt("money", 600);
                game->frames(2); // The notice comes in the frame after the write.
            }
            EXPECT_TRUE(game.mentions(russian ? c.russian : c.english));
            // Room is what a full disk lacks, and the player is sent to look for it only then.
            const bool noRoom = c.systemError == ENOSPC || c.systemError == EDQUOT;
            EXPECT_EQ(game.mentions(russian ? "место на диске" : "disk space"), noRoom);
            EXPECT_THAT(game.textFaults(), testing::IsEmpty());
        }
}

} // namespace
