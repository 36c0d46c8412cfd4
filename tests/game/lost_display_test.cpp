// The display goes away under a running game, as when the desktop session ends or the X server dies.

#include "support/brittle_display.h"
#include "support/journeys.h"
#include "support/sql.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

/// How the display goes.
enum class Loss {
    /// The X server dies under the player, once Russian is chosen.
    InPlay,
    /// The same, just after the write of English was turned away, while it waits to be tried again: only the game's
    /// last save keeps it.
    WhileAWriteWaits,
    /// The way to it breaks off while the window is still opening, before anything is played; the save holds Russian.
    AtTheLaunch,
};

struct Case {
    const char* name;
    /// Empty for SDL's own choice.
    std::string renderer;
    std::string audio;
    Loss loss = Loss::InPlay;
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
    std::string command() const {
        // The graphics driver keeps memory of its own to the end, which is no leak of the game's.
        return fmt::format("env {} {} ASAN_OPTIONS=detect_leaks=0 LANG=C {} --save {}",
                           setting("SDL_RENDER_DRIVER", GetParam().renderer),
                           setting("SDL_AUDIODRIVER", GetParam().audio), shellWord(program("scrapway")),
                           shellWord(save));
    }
    /// Plays until the display is to go.
    void playUntilTheLoss(Process& game) {
        const std::string window = display->window("Scrapway");
        ASSERT_TRUE(chooseRussianInWindow(*display, window, save)) << "the game took no clicks";
        if (GetParam().loss == Loss::WhileAWriteWaits) {
            tool.emplace(save);
            ASSERT_THAT(chooseEnglishUntilItsWriteFails(*display, window, game), StartsWith("cannot write the save "));
            tool->letGo();
        }
    }

    TempFolder folder;
    fs::path save = folder.file("save.db");
    std::optional<VirtualDisplay> display{"800x600"};
    std::optional<BrittleDisplay> brittle;
    std::optional<HeldSave> tool;
};

TEST_P(LostDisplay, EndsTheGameAtOnceWithWhatWasPlayedSavedAndTheSaveFree) {
    const Loss loss = GetParam().loss;
    engine::writeSave(save, {{"rus", loss == Loss::AtTheLaunch ? 1 : 0}});
    if (loss == Loss::AtTheLaunch)
        brittle.emplace(*display);
    Process game(brittle ? brittle->on(command()) : display->on(command()));
    if (loss != Loss::AtTheLaunch) {
        ASSERT_NO_FATAL_FAILURE(playUntilTheLoss(game));
        display.reset();
    }

    const std::optional<int> status = game.waitFor(patience);
    if (!status)
        game.signal(SIGKILL);
    ASSERT_TRUE(status) << "the game still runs " << patience.count() << " s after its display went";
    brittle.reset();
    EXPECT_EQ(*status, 1);
    const std::string said = game.readAll();
    EXPECT_THAT(said, HasSubstr("scrapway: lost the display"));
    EXPECT_THAT(said, HasSubstr("; the game ends, and what was played is saved"));

    Process next(shellWord(program("playtest")) + " --save " + shellWord(save));
    next.write("saved\n");
    EXPECT_THAT(next.readAll(), HasSubstr(loss == Loss::WhileAWriteWaits ? R"("rus":0)" : R"("rus":1)")) << said;
}

INSTANTIATE_TEST_SUITE_P(Drivers, LostDisplay,
                         testing::Values(Case{"SdlsChoice", "", "dummy"}, Case{"OpenGL", "opengl", "dummy"},
                                         Case{"OpenGLES2", "opengles2", "dummy"}, Case{"Software", "software", "dummy"},
                                         // Where the machine has a sound card, its own driver plays.
                                         Case{"SdlsChoiceOfSound", "", ""},
                                         Case{"WhileAWriteWaits", "", "dummy", Loss::WhileAWriteWaits},
                                         Case{"AtTheLaunch", "", "dummy", Loss::AtTheLaunch}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
