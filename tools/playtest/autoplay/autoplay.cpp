/*
 * Plays the current stage for a limited time. `autoplay` gets past a start or pause screen, picks
 * the player that suits the scene, and lets it act once before each frame until time runs out,
 * play stops or the scene changes.
 */
#include "playtest/autoplay/autoplay.h"

#include "playtest/autoplay/race_player.h"
#include "playtest/autoplay/shooter_player.h"
#include "profile/levels/level_info.h"

using namespace engine;

namespace playtest {

namespace {

std::unique_ptr<Autoplayer> playerFor(bool race) {
    if (race)
        return std::make_unique<RacePlayer>();
    return std::make_unique<ShooterPlayer>();
}

/// Presses the start or the pause button, if one of them stands between the player and the game.
void getGoing(Driver& driver) {
    driver.frames(1);
    const bool race = scene::name() == sceneName::Race;
    if (LevelInfo::LevelStatus == status::Start)
        driver.tap(0.5f, 0.54f);
    else if (LevelInfo::LevelStatus == status::Paused)
        driver.tap(race ? 0.07f : 0.5f, 0.05f);
}

} // namespace

void autoplay(Driver& driver, double seconds, const std::function<void()>& eachFrame) {
    // Fixed before `getGoing`, so the frames spent there count against the time.
    const std::uint64_t lastFrame =
        driver.runtime().frameCount() + static_cast<std::uint64_t>(driver.framesIn(seconds));
    if (scene::number() == 0 || driver.framesIn(seconds) <= 0)
        return;
    getGoing(driver);

    const int stage = scene::number();
    const std::unique_ptr<Autoplayer> player = playerFor(scene::name() == sceneName::Race);
    while (scene::number() == stage && LevelInfo::playing() && driver.runtime().frameCount() < lastFrame) {
        player->play(driver);
        driver.frames(1);
        // Called after the frame has run, so it sees the outcome of the player's move.
        if (eachFrame)
            eachFrame();
    }
    // Play can stop while the player still holds fingers down, so its whole range is cancelled and
    // no touch outlasts the call.
    for (int finger = 0; finger < Autoplayer::fingerCount; ++finger)
        driver.controls().fingerCancel(Autoplayer::firstFinger + finger);
}

} // namespace playtest
