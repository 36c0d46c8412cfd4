/*
 * Keeps the first copy of its object and starts on a random track. Each GUI pass then sets the
 * volume and the filters from the state of the race, and moves on to the next track when the
 * present one has ended.
 */
#include "garage/music/test_music.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "profile/first_copy.h"
#include "profile/levels/vocabulary.h"
#include "profile/main_menu.h"
#include "race/car/car.h"
#include "race/guns/car_shoot.h"
#include "race/hud/hp_bar.h"

#include <algorithm>

using namespace engine;

namespace {

/// In hertz.
constexpr float openCutoff = 22000;
// A duck of 0.2 takes 11000 off the cutoff, half of the open 22000, while the volume falls to a
// third.
constexpr float cutoffLostPerDuck = 55000;
/// Per second, in each GUI pass.
constexpr float duckRecovery = 0.05f;
/// The volume is divided by 1 and this many times the duck.
constexpr float duckDepth = 10;

/// The share of the treble that a car with this health still hears.
float brightness(float health) {
    // A health of 35 gives 0.5, a cutoff of 11000. Just above 65 nothing is dulled, and at 65 the
    // share drops to about 0.93. At 5 it is about 0.071, which nearly meets the floor.
    constexpr float dullsBelow = 65, dullestBelow = 5, dullest = 0.07f, healthPerShare = 70;
    if (health > dullsBelow)
        return 1;
    return health < dullestBelow ? dullest : health / healthPerShare;
}

} // namespace

void TestMusic::onWake() {
    keepFirstCopy(object(), created);
}

void TestMusic::onStart() {
    audio->clip = M[static_cast<std::size_t>(random::integer(0, std::ssize(M)))];
    audio->play();
}

void TestMusic::onGui() {
    followTheRace();
    if (!audio->isPlaying())
        playNext();
}

void TestMusic::followTheRace() {
    const bool racing = scene::name() == sceneName::Race;
    // A new hit can only deepen the duck, which then fades to 0 and no further. Outside a race it
    // is dropped at once.
    mute = racing ? std::max(std::max(mute, HPBar::damagetime) - duckRecovery * time::frame(), 0.f) : 0;

    // The time scale is a factor too, so the music falls silent when time stands still.
    audio->volume = time::scale() * MainMenu::mus / (duckDepth * mute + 1);
    audio->lowPassCutoff = openCutoff * (racing ? brightness(Car::currentHP) : 1) - cutoffLostPerDuck * mute;
    audio->highPass = racing && CarShoot::currentBK == 0;
}

void TestMusic::playNext() {
    // The last track wraps round to the first. A clip that is not in the list simply plays again.
    if (const auto ended = std::ranges::find(M, audio->clip); ended != M.end())
        audio->clip = ended + 1 == M.end() ? M.front() : ended[1];
    audio->play();
}
