/*
 * Records the mixed sound and measures how the state of the race and the volume setting change it.
 * One helper plays a fixed track and returns a second of the mix; the others turn that into
 * loudness or into the strength of a band of tones. The figures are judged mostly as ratios to an
 * undisturbed recording from the same session. The last test looks instead at which clips the
 * single music player starts.
 */
#include "garage/music/test_music.h"
#include "profile/main_menu.h"
#include "race/car/car.h"
#include "race/guns/car_shoot.h"
#include "race/hud/hp_bar.h"
#include "support/race_session.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

SoundSource& player() {
    // Looked up afresh at each call, so no reference is held across a scene load.
    return requireNamed("Music").get<SoundSource>();
}

double rootMeanSquare(const std::vector<float>& samples) {
    double sum = 0;
    for (const double sample : samples)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// The strength of the band from `hertz` up to a half more.
double band(const std::vector<float>& samples, double hertz) {
    double power = 0;
    for (double tone = hertz; tone < 1.5 * hertz; tone *= 1.02) {
        // This is Goertzel's filter, which measures one tone without a full transform. Steps of 2%
        // make 21 tones a band, so a band from 5000 Hz ends near 7430 Hz. The samples are taken to
        // be at 44100 a second.
        const double pull = 2 * std::cos(2 * std::numbers::pi * tone / 44100);
        double last = 0, before = 0;
        for (const double sample : samples)
            before = std::exchange(last, sample + pull * last - before);
        power += last * last + before * before - pull * last * before;
    }
    // The sum grows with the number of samples, so only recordings of equal length can be
    // compared.
    return std::sqrt(power);
}

/// The same second of the same track every time, so that two hearings differ only by what was done to it.
std::vector<float> listen(Session& game) {
    player().clip = "music/M1";
    player().play();
    game->frames(2);
    // This first fifth of a second is thrown away, so that the second returned begins after a
    // change of filter or volume has had time to settle.
    game->runtime().mixStreams(0.2f);
    return game->runtime().mixStreams(1);
}

} // namespace

TEST(Music, TellsHowTheRaceIsGoing) {
    RaceSession race({{"mus", 1.0}});
    race->wait(1);
    const auto healthy = listen(race);
    // A silent baseline would make the ratios below meaningless, so the test stops here.
    ASSERT_GT(rootMeanSquare(healthy), 0.01);
    const auto kept = [&](const std::vector<float>& heard, double hertz) {
        return band(heard, hertz) / band(healthy, hertz);
    };

    Car::currentHP = 35;
    race->frames(1);
    EXPECT_NEAR(player().lowPassCutoff, 11000, 1);
    Car::currentHP = 4;
    const auto dying = listen(race);
    EXPECT_LT(kept(dying, 5000), 0.35);
    EXPECT_NEAR(kept(dying, 100), 1, 0.1);

    // Health is restored before the other value is emptied, so that only one effect shapes each
    // recording.
    Car::currentHP = Car::HP;
    CarShoot::currentBK = 0;
    const auto empty = listen(race);
    EXPECT_LT(kept(empty, 100), 0.2);
    EXPECT_NEAR(kept(empty, 5000), 1, 0.15);

    CarShoot::currentBK = CarShoot::BK;
    HPBar::damagetime = 0.1f;
    EXPECT_NEAR(rootMeanSquare(listen(race)) / rootMeanSquare(healthy), 0.53, 0.06);
    race->wait(1.5);
    EXPECT_NEAR(rootMeanSquare(listen(race)) / rootMeanSquare(healthy), 1, 0.02);

    race->tap(0.07f, 0.05f);
    // The helper calls play itself, and the pause must silence the mix even so.
    EXPECT_LT(rootMeanSquare(listen(race)), 1e-4) << "paused";
}

TEST(Music, TheVolumeSettingRulesTheTrackAndEveryLoopOfAmbience) {
    // The seeds draw different loops.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Session game({{"mus", 1.0}}, {.seed = seed});
        game->swipe(playtest::Swipe::Right);
        const double full = rootMeanSquare(listen(game));
        game->tap(0.4f, 0.45f);
        // The whole mix is measured, so a loop that ignored the setting would push the ratio away
        // from 0.33, or leave sound behind at zero.
        EXPECT_NEAR(rootMeanSquare(listen(game)) / full, 0.33, 0.02);
        game->tap(0.2f, 0.45f);
        EXPECT_LT(rootMeanSquare(listen(game)), 1e-5);
    }
}

TEST(Music, OnePlayerGoesOnThroughSceneLoadsAndFromTheLastTrackToTheFirst) {
    Session game;
    const Clip playing = player().clip;
    game.forgetSounds();
    scene::reload();
    game->frames(5);
    EXPECT_EQ(game.all<TestMusic>().size(), 1u);
    EXPECT_FALSE(game.heard(playing.name()));
    EXPECT_EQ(player().clip, playing);

    player().clip = "music/M9";
    for (const char* next : {"music/M1", "music/M2"}) {
        // Stopping the player stands for the end of a track; one frame must be enough to start the
        // next, with M9 wrapping round to M1.
        player().stop();
        game->frames(1);
        EXPECT_TRUE(game.heard(next));
    }
}
