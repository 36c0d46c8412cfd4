#include "scenes/shooter/enemies/enemy_templates.h"
#include "shooter/enemies/enemy.h"
#include "shooter/hero/player.h"
#include "shooter/layers.h"
#include "support/arena_session.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr LayerMask solids = layers::wallsAndEnemies | layers::wallsAndHero | 1u << layers::obstacles;

/// A frame without drawing, with a horde in the first arena that comes from all over it and then mobs the hero.
/// The budget is 1 ms for 200 zombies, and three times their cost for 400.
void frameWithZombies(benchmark::State& state) {
    ArenaSession game;
    game.empty();
    game.hero().jumpTo({});
    std::vector<Enemy*> horde;
    while (std::ssize(horde) < state.range(0)) {
        const Vec2 spot{random::real(-5, 5), random::real(-4.8f, 4.8f)};
        if (physics::overlapCircle(spot, 0.14f, solids).empty())
            horde.push_back(&spawn(scenes::foe(scenes::Foe::Zombie), spot).get<Enemy>());
    }
    for (auto _ : state) {
        Player::curHP = Player::HP;
        for (Enemy* zombie : horde)
            zombie->curHP = zombie->HP;
        game->frames(1);
    }
}

} // namespace

BENCHMARK(frameWithZombies)->Arg(200)->Arg(400)->Iterations(900)->Unit(benchmark::kMillisecond);
