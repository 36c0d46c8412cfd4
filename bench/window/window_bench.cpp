// The game in a real window, beside an empty one. Run it through bench/run, which provides the display.

#include "engine/sound/speaker.h"
#include "engine/window/launch.h"
#include "measures.h"
#include "playtest/autoplay/autoplay.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "scenes/game.h"
#include "support/journeys.h"
#include "support/program.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Launches as the game does, and reports its first frame as the empty window does.
void launchOnce(const std::filesystem::path& save) {
    Launch launch(scenes::game(), {.title = "Scrapway", .icon = "icon", .saveFile = save});
    Window& window = launch.window();
    window.fit();
    launch.runtime().frame(0, [&] { window.draw(); });
    window.present();
    fmt::print("first frame\n");
    std::fflush(stdout);
    fmt::print("{} {}\n", screen::width(), screen::height());
}

/// Prints the two programs' times to their first frames, and gives the empty window's peak memory.
double compareLaunches() {
    const TempFolder folder;
    const auto timed = [](const std::string& command, std::vector<double>& times) {
        const double began = millisecondsOn(CLOCK_MONOTONIC);
        Process process(command + " 2>/dev/null");
        process.readLine();
        times.push_back(millisecondsOn(CLOCK_MONOTONIC) - began);
        std::string rest = process.readAll();
        return rest.substr(0, rest.find('\n'));
    };
    std::vector<double> game;
    std::vector<double> empty;
    std::string size;
    double memory = 0;
    for (int round = 0; round < 9; ++round) {
        size = timed(shellWord(program("window_bench")) + ' ' + shellWord(folder.file("save.db")), game);
        memory = std::stod(timed(shellWord(program("empty_window")) + ' ' + size, empty));
    }
    fmt::print("window {}: first frame after {:.0f} ms, the empty window's after {:.0f} ms: {:.2f} times\n", size,
               median(game), median(empty), median(game) / median(empty));
    fmt::print("the empty window's peak memory: {:.0f} MB\n\n", memory);
    return memory;
}

/// The game played by the driver, with every frame drawn in the window and timed.
class Tour {
public:
    explicit Tour(double emptyWindowMemory)
        : game(veteranSave({{"bonus5", 500}, {"ivStat3", 30}})), window_({.title = "Scrapway"}, loader_),
          baseMemory_(emptyWindowMemory) {
        window_.show(game->runtime(), nullptr);
        game->runFrame = [this](Runtime& runtime, double seconds) { runFrame(runtime, seconds); };
    }

    void measure(const std::string& name, const std::function<void()>& play) {
        cpu_.clear();
        copying_.clear();
        longestChange_ = longestFrame_ = 0;
        batches_ = 0;
        play();
        const auto mean = [](const std::vector<double>& values) {
            return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
        };
        fmt::print("{:<20}{:>9.2f}{:>10.2f}{:>10.1f}{:>11.0f}{:>9}{:>14.1f}{:>10.0f}\n", name, mean(cpu_),
                   mean(copying_), longestFrame_, longestChange_, batches_, drawStats().pictureMegabytes,
                   megabytes("VmHWM") - baseMemory_);
        std::fflush(stdout);
    }

    void leaveLevel() {
        const bool race = scene::name() == sceneName::Race;
        if (LevelInfo::playing()) {
            game->press(Key::Back);
            game->tap(race ? 0.9f : 0.79f, 0.05f);
        }
        for (int attempt = 0; attempt < 10 && scene::number() != 0; ++attempt) {
            game->wait(1);
            game->tap(0.45f, 0.55f);
        }
        prefs::writeInt("petrol", 300);
        game->frames(2);
    }

    DrawStats drawStats() const { return window_.drawStats(); }

    Session game;

private:
    void runFrame(Runtime& runtime, double seconds) {
        window_.pollEvents();
        window_.fit();
        const int sceneBefore = scene::number();
        const double began = millisecondsOn(CLOCK_MONOTONIC);
        const double cpuBefore = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        runtime.frame(seconds, [&] { window_.draw(); });
        const double cpu = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
        const DrawStats drawn = window_.drawStats();
        const double copying = drawn.uploadMilliseconds - std::exchange(copied_, drawn.uploadMilliseconds);
        const double took = millisecondsOn(CLOCK_MONOTONIC) - began;
        // SDL only queues what is drawn; the rasteriser does its work here.
        window_.present();

        // A change takes two frames: one builds the scene, and the next loads its pictures.
        if (scene::number() != sceneBefore) {
            building_ = took;
        } else if (building_) {
            longestChange_ = std::max(longestChange_, *std::exchange(building_, std::nullopt) + took);
        } else {
            cpu_.push_back(cpu);
            copying_.push_back(copying);
            longestFrame_ = std::max(longestFrame_, cpu);
            batches_ = std::max(batches_, drawn.batches);
        }
    }

    PictureLoader loader_;
    Window window_;
    Speaker speaker_;
    double baseMemory_;
    std::vector<double> cpu_;
    /// Of the CPU, what the rasteriser spent copying pictures into its own memory.
    std::vector<double> copying_;
    double copied_ = 0;
    std::optional<double> building_ = 0;
    double longestChange_ = 0;
    double longestFrame_ = 0;
    int batches_ = 0;
};

void tourTheScenes(Tour& tour) {
    fmt::print("{:<20}{:>9}{:>10}{:>10}{:>11}{:>9}{:>14}{:>10}\n", "", "CPU, ms", "copying", "worst, ms", "change, ms",
               "batches", "pictures, MB", "peak +MB");
    tour.measure("garage", [&] {
        for (const char* screen :
             {menuScreen::Tuning, menuScreen::Stats, menuScreen::Tasks, menuScreen::Weapons, menuScreen::Main}) {
            openScreen(tour.game, screen);
            tour.game->wait(1);
        }
    });
    const struct {
        const char* name;
        int set, level;
        double seconds;
    } levels[] = {{"race, difficulty 5", 5, 9, 25},
                  {"race, boss", 9, 8, 45},
                  {"arena", 3, 12, 15},
                  {"junk yard", 8, 1, 15},
                  {"outskirts", 8, 2, 15}};
    for (const auto& level : levels) {
        chooseLevel(tour.game, level.set, level.level);
        tour.measure(level.name, [&] {
            tour.game->tap(0.75f, 0.95f);
            playtest::autoplay(*tour.game, level.seconds);
        });
        // The garage's first seconds after a level, while its pictures come back in.
        tour.measure("  and back", [&] {
            tour.leaveLevel();
            tour.game->wait(2);
        });
    }
    fmt::print("\npictures read in mid-scene: {}\n", fmt::join(tour.drawStats().loadedLate, ", "));
}

void changeScenes(Tour& tour) {
    fmt::print("memory in use after every 20 scene changes, MB:");
    const std::array<std::string_view, 4> round{sceneName::Race, sceneName::Garage, sceneName::JunkYard,
                                                sceneName::Garage};
    for (std::size_t change = 1; change <= 100; ++change) {
        scene::load(round[(change - 1) % round.size()]);
        tour.game->frames(4);
        if (change % 20 == 0)
            fmt::print(" {:.1f}", megabytes("VmRSS"));
    }
    fmt::print("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        launchOnce(argv[1]);
        return 0;
    }
    Tour tour(compareLaunches());
    tourTheScenes(tour);
    changeScenes(tour);
}
