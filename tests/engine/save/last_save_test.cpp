// The last save, as the game ends between frames or in the middle of one, as a lost display may end it.

#include "save_fixture.h"
#include "support/probe.h"

#include <optional>

using namespace engine;

TEST_F(Save, TheLastSaveSaysHowFarItGot) {
    const struct {
        const char* when;
        bool midFrame;
        /// The frame before could not be written, and waits to be tried again.
        bool writeWaits;
        std::optional<LastSave> outcome;
        std::int64_t moneyOnDisk;
    } cases[] = {
        {"between frames", false, false, LastSave::Made, 3},
        {"between frames, with a write waiting", false, true, LastSave::Made, 3},
        // Half a frame is not saved.
        {"in the middle of a frame", true, false, LastSave::CutShort, 2},
        // Nor is the frame before, which is told.
        {"in the middle of a frame, with a write waiting", true, true, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Session game = launch({{"money", 1}});
        const auto finish = [&] {
            std::optional<LastSave> outcome;
            try {
                outcome = game->runtime().finish();
            } catch (const Error& failure) {
                EXPECT_THAT(failure.what(), testing::EndsWith("another program is using it"));
            }
            EXPECT_EQ(outcome, c.outcome);
            EXPECT_EQ(readSave(file).at("money"), SavedValue(c.moneyOnDisk));
        };
        {
            // Another program holds the save for a moment.
            std::optional<HeldSave> tool;
            if (c.writeWaits)
                tool.emplace(file);
            prefs::writeInt("money", 2);
            game->frames(1);
        }
        if (c.midFrame) {
            create("leaver").add<Probe>().gui = [&] {
                prefs::writeInt("money", 3);
                finish();
            };
            game->frames(1);
        } else {
            prefs::writeInt("money", 3);
            finish();
        }
    }
}
