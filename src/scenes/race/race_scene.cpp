/*
 * Puts a race stage together: it sets up the screen, keys, physics layers and pictures, then
 * creates the camera, road, finish, HUD, car, spawner and level screens. The order matters where
 * one step hands something to the next, as the camera does to the road and the HUD to the car and
 * the level screens.
 */
#include "scenes/race/race_scene.h"

#include "profile/saving.h"
#include "scenes/effects/effects.h"
#include "scenes/enemies/spawn_director.h"
#include "scenes/level_screens/level_screens.h"
#include "scenes/race/hud.h"
#include "scenes/race/layers.h"
#include "scenes/race/pickups.h"
#include "scenes/race/player_car.h"
#include "scenes/race/road.h"
#include "scenes/race/touch_pads.h"

using namespace engine;

namespace scenes {
namespace {

constexpr Words keyHint{"A, D — руль    W, S — газ и тормоз    Q, E — способности",
                        "A, D — steer    W, S — throttle and brake    Q, E — abilities"};

// Lists the pairs that must not meet; a pair left out, such as player and pickUps, still collides.
// A new layer meets everything until it is added here.
void separateLayers() {
    using namespace raceLayer;
    for (const int layer : {player, playerShots, enemyShots, pickUps})
        physics::separateLayers(playerShots, layer);
    for (const int layer : {enemyShots, pickUps, edges, plates})
        physics::separateLayers(enemyShots, layer);
    for (const int layer : {traffic, pickUps, edges, plates})
        physics::separateLayers(pickUps, layer);
}

const CarGeometry& drivenCar() {
    const CarGeometry* car = carGeometry(profile::load("car", 1));
    // A saved number without a matching car falls back to the first one.
    return car ? *car : playerCars.front();
}

} // namespace

void buildRace() {
    screen::lockShape();
    bindRaceKeys();
    separateLayers();
    effects::preload();
    for (const char* folder : {"race/shots", "race/pickups", "race/track"})
        preloadPictures(folder);

    Object& camera = create("Main Camera").setTag("MainCamera").setZ(-10);
    const PlayScreen screen = addPlayScreen(camera.add<Camera>(3.5f, -90.f), Orientation::Portrait);
    const RoadScenery scenery = roadScenery();
    const CarGeometry& car = drivenCar();

    addRoad(camera, scenery);
    addFinish();
    // The HUD comes before the car, whose gun needs the magazine strip.
    const RaceHud hud = addRaceHud(screen.layout, car.number);
    addPlayerCar(car, scenery, hud.magazineStrip);
    addSpawnDirector({pickups::ammunition(), pickups::repair(), pickups::rockets()});
    addLevelScreens(screen, hud.menu, keyHint);
}

} // namespace scenes
