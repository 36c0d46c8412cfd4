/*
 * Queues prize boxes through one static counter during a race and checks the results in the saved
 * preferences, the sounds and the notices on screen. The counter falls by one a frame, so the
 * number of frames run decides how many boxes are open.
 */
#include "race/level/lotereya.h"

#include "support/race_session.h"

using namespace engine;

namespace {

TEST(PrizeDraw, OpensOneBoxAFrameInSlowMotion) {
    RaceSession race({{"progressBoxes", 4}});
    Lotereya::lots = 3;
    race->frames(2);
    EXPECT_EQ(Lotereya::lots, 1);
    race->frames(5);
    // The 4 boxes opened before and the 3 opened now.
    EXPECT_EQ(prefs::readInt("progressBoxes"), 7);
    EXPECT_TRUE(race.heard("prize"));
    EXPECT_EQ(time::scale(), 0.7f);

    race->wait(2.6);
    EXPECT_EQ(time::scale(), 0.7f);
    race->wait(1);
    // Slow motion outlasts the first 2.6 seconds and is over, together with the notices, a second
    // later.
    EXPECT_EQ(time::scale(), 1);
    EXPECT_EQ(race.count("notice"), 0);
}

TEST(PrizeDraw, UnlocksTheDrivenCarsPaintsAndThenPaysSmallPrizes) {
    RaceSession race({{"car", 4}, {"VrelPaint3", 1}, {"money", 0}, {"battery", 0}, {"bonus5", 0}});
    constexpr int boxes = 60;
    Lotereya::lots = boxes;
    race->frames(boxes + 1);

    for (const int paint : {2, 4, 5, 6, 7}) {
        const std::string key = "VrelPaint" + std::to_string(paint);
        // An unlocked paint is stored as 0 and an owned one as 1, so the key must exist as well as
        // read 0.
        EXPECT_TRUE(prefs::has(key) && prefs::readInt(key) == 0) << key;
    }
    EXPECT_EQ(prefs::readInt("VrelPaint3"), 1) << "an owned paint stays owned";
    EXPECT_TRUE(race.shows("Paint 2 unlocked in tuning"));
    EXPECT_FALSE(race.shows("Paint 3 unlocked in tuning"));

    // Dividing each total by the size of its prize gives the number of times it was drawn. Five of
    // the 60 boxes went to paints, so the counts must add up to 55.
    const int prizes[] = {prefs::readInt("money") / 100, prefs::readInt("bonus5") / 30, prefs::readInt("battery") / 3};
    EXPECT_EQ(prizes[0] + prizes[1] + prizes[2], boxes - 5);
    for (const int count : prizes)
        EXPECT_GT(count, 0);
}

TEST(PrizeDraw, NoticesDrawnTogetherCanAllBeRead) {
    RaceSession race;
    Lotereya::lots = 4;
    race->frames(5);
    // With a single notice nothing could overlap and the check below would prove nothing.
    ASSERT_GT(race.count("notice"), 1);
    EXPECT_EQ(race.textFaults(), std::vector<std::string>{});
}

} // namespace
