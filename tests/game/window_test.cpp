// The game in a real window on a virtual display, under each renderer that SDL offers, played by real clicks and
// keys, against the driver's pictures of the same moments.

#include "engine/render/bitmap.h"
#include "support/likeness.h"
#include "support/session.h"
#include "support/virtual_display.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

using engine::Owned;
using engine::Vec2;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    /// Empty for SDL's own choice.
    std::string renderer;
    bool russian;
};

void PrintTo(const Case& tried, std::ostream* out) {
    *out << tried.name;
}

/// Where windows are 304 x 540 upright and 720 x 405 on their side, and a full screen is 800 x 600.
constexpr const char* displaySize = "800x600";
constexpr Vec2 upright{304, 540};
constexpr Vec2 onItsSide{720, 405};
constexpr Vec2 resized{400, 500};
constexpr Vec2 fullScreen{800, 600};
/// Screen fractions.
constexpr Vec2 playButton{0.79f, 0.954f};
constexpr Vec2 garageButtonOnPause{0.79f, 0.05f};
/// A busy machine draws slowly, and a window that is wrong never comes right.
constexpr auto patience = std::chrono::seconds(60);
constexpr auto betweenTries = std::chrono::milliseconds(300);

/// The driver is given the upright size, and turns it for a scene that lies on its side.
constexpr Vec2 turned(Vec2 size) {
    return {size.y, size.x};
}

std::string deviceClockNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%FT%H:%M", localtime_r(&now, &parts));
    return text.data();
}

class RealWindow : public testing::TestWithParam<Case> {
protected:
    engine::SavedValues save() const { return {{"rus", GetParam().russian ? 1 : 0}}; }

    /// The driver's picture, with the same save and clock, on a screen of that upright size.
    Owned<SDL_Surface> shot(Vec2 size, const std::function<void(Session&)>& play = {}) const {
        Session game(save(), {.size = size, .clock = deviceClockNow(), .language = GetParam().russian ? "ru" : "en"});
        game->wait(1);
        if (play)
            play(game);
        const fs::path file = folder.file("shot.png");
        game->runtime().screenshot(file);
        return engine::bitmap::load(file);
    }

    static void enterTheFight(Session& game) {
        game->tap(playButton);
        game->wait(1);
    }

    static void enterTheFightAndLeave(Session& game) {
        enterTheFight(game);
        game->press(engine::Key::Back);
        game->press(engine::Key::Back);
        game->tap(garageButtonOnPause);
        game->wait(1);
    }

    /// Launches the game on the display, and gives its window.
    std::string launch(const std::string& options = "") {
        engine::writeSave(folder.file("save.db"), save());
        const std::string renderer =
            GetParam().renderer.empty() ? "-u SDL_RENDER_DRIVER" : "SDL_RENDER_DRIVER=" + GetParam().renderer;
        // The graphics driver keeps memory of its own to the end, which is no leak of the game's.
        game_.emplace(display.on(
            fmt::format("env {} SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LANG=C {} --save {} {}", renderer,
                        shellWord(program("scrapway")), shellWord(folder.file("save.db")), options)));
        return display.window("Scrapway");
    }

    /// A click at a fraction of the picture, which lies in the middle of a window of that size.
    void click(const std::string& window, Vec2 windowSize, const SDL_Surface& picture, Vec2 at) const {
        const Vec2 pictureSize{static_cast<float>(picture.w), static_cast<float>(picture.h)};
        const Vec2 point = (windowSize - pictureSize) / 2 + at * pictureSize;
        display.xdotool(fmt::format("mousemove --window {} {} {} sleep 0.1 click 1", window,
                                    engine::roundToInt(point.x), engine::roundToInt(point.y)));
    }

    /// Does `act` until the window shows the shot, and keeps both pictures for a look if it never does.
    testing::AssertionResult comesToShow(
        const std::string& window, const SDL_Surface& shot, const std::string& moment,
        const std::function<void()>& act = [] {}) const {
        Owned<SDL_Surface> seen;
        Likeness last;
        for (const Clock::time_point giveUp = Clock::now() + patience; Clock::now() < giveUp;) {
            act();
            std::this_thread::sleep_for(betweenTries);
            if ((seen = display.pixels(window)) && (last = likeness(*seen, shot)).alike())
                return testing::AssertionSuccess();
        }
        const fs::path kept = fs::temp_directory_path() / fmt::format("window-{}-{}", GetParam().name, moment);
        IMG_SavePNG(const_cast<SDL_Surface*>(&shot), (kept.string() + "-shot.png").c_str());
        if (seen)
            IMG_SavePNG(seen.get(), (kept.string() + "-window.png").c_str());
        return testing::AssertionFailure()
               << moment << ": the window, " << (seen ? seen->w : 0) << " by " << (seen ? seen->h : 0) << ", has "
               << last << " to the driver's " << shot.w << " by " << shot.h << ", kept beside " << kept;
    }

    TempFolder folder;
    VirtualDisplay display{displaySize};

private:
    std::optional<Process> game_;
};

TEST_P(RealWindow, ShowsWhatTheDriverDrawsUprightOnItsSideAndResized) {
    const Owned<SDL_Surface> garage = shot(upright);
    const Owned<SDL_Surface> fight = shot(turned(onItsSide), enterTheFight);
    const Owned<SDL_Surface> garageAgain = shot(upright, enterTheFightAndLeave);
    const Owned<SDL_Surface> larger = shot(resized);

    const std::string window = launch();
    ASSERT_TRUE(comesToShow(window, *garage, "garage"));
    ASSERT_TRUE(comesToShow(window, *fight, "fight", [&] { click(window, upright, *garage, playButton); }));
    // The first Escape passes the fight's start screen, the next pauses it.
    ASSERT_TRUE(comesToShow(window, *garageAgain, "garage-again", [&] {
        display.xdotool("windowfocus " + window + " key Escape sleep 0.3");
        click(window, onItsSide, *fight, garageButtonOnPause);
    }));
    ASSERT_TRUE(comesToShow(window, *larger, "resized", [&] {
        display.xdotool(fmt::format("windowsize {} {} {}", window, resized.x, resized.y));
    }));
}

TEST_P(RealWindow, ShowsWhatTheDriverDrawsInFullScreen) {
    const Owned<SDL_Surface> garage = shot(fullScreen);
    const Owned<SDL_Surface> fight = shot(turned(fullScreen), enterTheFight);

    const std::string window = launch("--fullscreen");
    ASSERT_TRUE(comesToShow(window, *garage, "full-screen-garage"));
    ASSERT_TRUE(
        comesToShow(window, *fight, "full-screen-fight", [&] { click(window, fullScreen, *garage, playButton); }));
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow,
                         testing::Values(Case{"SdlsChoice", "", false}, Case{"OpenGL", "opengl", true},
                                         Case{"OpenGLES2", "opengles2", false}, Case{"Software", "software", true}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
