// The display goes away under a running game, as when the desktop session ends or the X server dies.

#include "support/brittle_display.h"
#include "support/journeys.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    /// Empty for SDL's own choice.
    std::string renderer;
    std::string audio;
};

void PrintTo(const Case& tried, std::ostream* out) {
    *out << tried.name;
}

/// A game that hangs never ends; one on a busy machine may take a while.
constexpr auto patience = std::chrono::seconds(20);

std::string setting(const char* variable, const std::string& value) {
    return value.empty() ? fmt::format("-u {}", variable) : fmt::format("{}={}", variable, value);
}

class LostDisplay : public testing::TestWithParam<Case> {
protected:
    TempFolder folder;
    fs::path save = folder.file("save.db");
    std::optional<VirtualDisplay> display{"800x600"};
};

TEST_P(LostDisplay, EndsTheGameAtOnceWithWhatWasPlayedSavedAndTheSaveFree) {
    engine::writeSave(save, {{"rus", 0}});
    // The graphics driver keeps memory of its own to the end, which is no leak of the game's.
    Process game(display->on(fmt::format(
        "env {} {} ASAN_OPTIONS=detect_leaks=0 LANG=C {} --save {}", setting("SDL_RENDER_DRIVER", GetParam().renderer),
        setting("SDL_AUDIODRIVER", GetParam().audio), shellWord(program("scrapway")), shellWord(save))));
    ASSERT_TRUE(chooseRussianInWindow(*display, display->window("Scrapway"), save)) << "the game took no clicks";

    display.reset();
    const std::optional<int> status = game.waitFor(patience);
    if (!status)
        game.signal(SIGKILL);
    ASSERT_TRUE(status) << "the game still runs " << patience.count() << " s after its display went";
    EXPECT_GT(*status, 0);
    EXPECT_THAT(game.readAll(), HasSubstr("scrapway: lost the display"));

    Process next(shellWord(program("playtest")) + " --save " + shellWord(save));
    next.write("saved\n");
    EXPECT_THAT(next.readAll(), HasSubstr(R"("rus":1)"));
}

TEST(LostDisplayAtTheLaunch, EndsTheGameTheSameWayWithTheSaveFree) {
    TempFolder folder;
    const fs::path save = folder.file("save.db");
    engine::writeSave(save, {{"rus", 1}});
    const VirtualDisplay display("800x600");
    std::optional<BrittleDisplay> brittle(display);
    Process game(brittle->on("env ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy LANG=C " +
                             shellWord(program("scrapway")) + " --save " + shellWord(save)));
    const std::optional<int> status = game.waitFor(patience);
    if (!status)
        game.signal(SIGKILL);
    ASSERT_TRUE(status) << "the game still runs " << patience.count() << " s after its display went";
    brittle.reset();
    EXPECT_EQ(*status, 1);
    EXPECT_THAT(game.readAll(), HasSubstr("scrapway: lost the display"));

    Process next(shellWord(program("playtest")) + " --save " + shellWord(save));
    next.write("saved\n");
    EXPECT_THAT(next.readAll(), HasSubstr(R"("rus":1)"));
}

INSTANTIATE_TEST_SUITE_P(Drivers, LostDisplay,
                         testing::Values(Case{"SdlsChoice", "", "dummy"}, Case{"OpenGL", "opengl", "dummy"},
                                         Case{"OpenGLES2", "opengles2", "dummy"}, Case{"Software", "software", "dummy"},
                                         // Where the machine has a sound card, its own driver plays.
                                         Case{"SdlsChoiceOfSound", "", ""}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
