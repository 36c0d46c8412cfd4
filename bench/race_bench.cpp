#include "race/car/car.h"
#include "race/car/car_controls.h"
#include "race/guns/car_shoot.h"
#include "support/race_session.h"

#include <benchmark/benchmark.h>

/// The first car among difficulty-5 savages, with its gun never dry and its caltrops thrown whenever they are ready.
/// "game_seconds" is how many times faster than real time that runs; it should stay above 100.
static void BusiestRace(benchmark::State& state) {
    RaceSession race({}, {.set = 5, .level = 8, .traffic = true, .waiting = true});
    engine::requireNamed("Distance").setLocalPosition({1e6f, 0});
    race.start();
    race->controls().fingerDown(0, CarControls(1).ability1().centre());
    race->controls().fingerDown(1, CarControls(1).ability2().centre());

    for (auto _ : state) {
        Car::currentHP = Car::HP = 1e4f;
        CarShoot::currentBK = CarShoot::BK;
        race->wait(1);
    }
    state.counters["game_seconds"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(BusiestRace)->Iterations(240)->Unit(benchmark::kMillisecond);
