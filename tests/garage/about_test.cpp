/*
 * Swipes down to the version page and taps its button, with and without a store link; the click
 * sounds either way, but an empty link must open nothing.
 */
#include "build_settings.h"
#include "support/session.h"

using namespace engine;
using playtest::Swipe;

TEST(About, ShowsTheVersionAndOpensTheStorePageIfThereIsOne) {
    for (const std::string link : {"https://store.example/scrapway", ""}) {
        SCOPED_TRACE(link);
        Session game({}, {.storeLink = link});
        game->swipe(Swipe::Down);
        EXPECT_TRUE(game.mentions(build::version));
        game.forgetSounds();
        game->tap(0.45f, 0.85f);
        EXPECT_TRUE(game.heard("klik"));
        EXPECT_EQ(game->openedLinks(), std::vector<std::string>(link.empty() ? 0 : 1, link));
    }
}
