#include "scenes/shooter/on_foot.h"

#include "engine/engine.h"
#include "garage/music/sound_vol.h"
#include "scenes/effects/effects.h"
#include "scenes/level_screens/level_screens.h"
#include "scenes/shooter/hero.h"
#include "scenes/shooter/shooter_hud.h"
#include "shooter/follow_camera.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

#include <array>

using namespace engine;

namespace scenes {
namespace {

constexpr float cameraHalfHeight = 2.4f;

constexpr Words keyHint{"WASD — идти, пробел — огонь, R — перезарядка\n1 2 3 — оружие, E — турель, Q — мина",
                        "WASD — move, Space — fire, R — reload\n1 2 3 — weapons, E — turret, Q — mine"};

/// Walls, enemies and the hero all meet each other. Each of the other layers meets only some of those three.
void separateLayers() {
    using namespace layers;
    struct Rule {
        int layer;
        LayerMask meets;
    };
    constexpr auto rules = std::to_array<Rule>({
        {shots, wallsAndEnemies | wallsAndHero},
        {enemyShots, wallsAndHero},
        {debris, wallsAndEnemies},
        {pickups, 1u << hero},
        {obstacles, 1u << hero | 1u << enemies},
    });
    for (const Rule& rule : rules)
        for (int other = walls; other <= obstacles; ++other)
            if (!(rule.meets >> other & 1u))
                physics::separateLayers(rule.layer, other);
}

Camera& addCamera() {
    Object& holder = create("Main Camera").setTag(tags::MainCamera).setZ(-10);
    Camera& camera = holder.add<Camera>(cameraHalfHeight);
    camera.background = palette::darkSteel;
    holder.add<Camera2DFollowTDS>();
    return camera;
}

void addWind() {
    Object& wind = create("Wind");
    SoundSource& source = wind.add<SoundSource>("ambience/wind");
    source.loop = source.autoPlay = true;
    wind.add<SoundVol>(0.8f);
}

} // namespace

void addOnFoot(Vec2 heroStart) {
    separateLayers();
    effects::preload();
    for (const char* folder : {"hero", "items", "ordnance", "weapons/held", "shooter_hud"})
        preloadPictures(folder);

    // The hero wakes first: he turns the screen and goes to his start, and then the camera finds him.
    addHero(heroStart);
    const PlayScreen screen = addPlayScreen(addCamera(), Orientation::Landscape);
    addLevelScreens(screen, addShooterHud(), keyHint);
    addWind();
}

} // namespace scenes
