#include "engine/core/assets.h"
#include "engine/sound/clip.h"
#include "engine/sound/sounds.h"
#include "engine/sound/speaker.h"
#include "support/program.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

bool heldWithinSeconds(const Speaker& speaker, int clipId, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!speaker.holds(clipId) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return speaker.holds(clipId);
}

} // namespace

// No other test of this program names these three effects.
TEST(Speaker, ReadsTheEffectsThatAreNamedAndPlaysOneTheMomentItIsNamed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sounds sounds;
    const Clip namedFirst("bum");
    const Speaker speaker;
    ASSERT_NE(sounds.speaker, nullptr) << "no audio device, even a dummy one";
    EXPECT_TRUE(heldWithinSeconds(speaker, namedFirst.id(), 10));

    const Clip namedNow("win");
    sounds.playEffect(namedNow, 1);
    EXPECT_TRUE(speaker.holds(namedNow.id()));
    EXPECT_EQ(Mix_Playing(-1), 1);

    const std::optional<int> neverNamed = assets::indexOf("sounds/lose.wav");
    ASSERT_TRUE(neverNamed);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(speaker.holds(*neverNamed));
}

// Xlib ends the process this way when the display goes, and so may any library.
TEST(Speaker, DoesNotHoldUpAnExit) {
    constexpr int code = 7;
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Left to the end, as they would be where the process ends in the middle of a frame.
        new Sounds;
        const Clip named("bum");
        if (!heldWithinSeconds(*new Speaker, named.id(), 10))
            _exit(1);
        // Its thread has gone back to waiting for more.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::exit(code);
    }
    const std::optional<int> status = exitWithin(child, std::chrono::seconds(20));
    if (!status) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    EXPECT_EQ(status, code) << "the exit hangs";
}
