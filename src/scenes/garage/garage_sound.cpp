/*
 * Creates the garage's sound objects apart from the room: a player with numbered tracks, and a set
 * of looping sources. The sizes of TestMusic::Tracks and mus::Loops set how many there are, so
 * enlarging either calls for files with the next numbers.
 */
#include "engine/core/scene.h"
#include "garage/music/mus.h"
#include "garage/music/test_music.h"
#include "scenes/garage/garage_scene.h"

#include <fmt/core.h>

using namespace engine;

namespace scenes {
namespace {

void addMusicPlayer() {
    TestMusic::Tracks tracks;
    for (std::size_t n = 0; n < tracks.size(); ++n)
        tracks[n] = fmt::format("music/M{}", n + 1);
    Object& player = create("Music");
    player.add<TestMusic>(player.add<SoundSource>(), tracks);
}

void addAmbience() {
    Object& workshop = create("Ambience");
    mus::Loops loops;
    // Files are numbered from 1, so loops[0] plays ambience/music1.
    for (std::size_t n = 0; n < loops.size(); ++n) {
        const std::string name = fmt::format("music{}", n + 1);
        loops[n] = workshop.addChild(name).hide().add<SoundSource>("ambience/" + name);
        loops[n]->loop = true;
        loops[n]->autoPlay = true;
    }
    workshop.add<mus>(loops);
}

} // namespace

void addGarageSound() {
    addMusicPlayer();
    addAmbience();
}

} // namespace scenes
