// The game in a real window, beside an empty one with the same renderer. Run it through bench/run, which provides
// the display.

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
#include <sstream>

using namespace engine;

namespace {

constexpr int launches = 9;

struct Column {
    const char* title;
    int width;
    int precision;
};

/// Prints a row of figures under their columns, after its name.
void printRow(std::string_view name, std::span<const Column> columns, std::span<const double> figures) {
    fmt::print("{:<20}", name);
    for (std::size_t n = 0; n < columns.size(); ++n)
        fmt::print("{:>{}.{}f}", figures[n], columns[n].width, columns[n].precision);
    fmt::print("\n");
}

void printTitles(std::span<const Column> columns) {
    fmt::print("{:<20}", "");
    for (const Column& column : columns)
        fmt::print("{:>{}}", column.title, column.width);
    fmt::print("\n");
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) /
           static_cast<double>(std::max<std::size_t>(values.size(), 1));
}

/// One program's figures from a launch.
struct Launched {
    std::string renderer;
    double firstFrame = 0, cpu = 0, peak = 0;
    /// Of the game's window, for the empty window to take.
    std::string size;
};

/// A whole launch of one program, timed from its start to the line that it prints after its first frame.
Launched timedLaunch(const std::string& command) {
    const double began = millisecondsOn(CLOCK_MONOTONIC);
    Process process(command + " 2>/dev/null");
    process.readLine();
    Launched launched;
    launched.firstFrame = millisecondsOn(CLOCK_MONOTONIC) - began;
    std::istringstream figures(process.readAll());
    figures >> launched.renderer >> launched.cpu >> launched.peak;
    std::getline(figures >> std::ws, launched.size);
    return launched;
}

/// Launches as the game does and plays as it does, and reports as the empty window does.
void launchOnce(const std::filesystem::path& save) {
    Launch launch(scenes::game(), {.title = "Scrapway", .icon = "icon", .saveFile = save});
    Runtime& runtime = launch.runtime();
    Window& window = launch.window();
    std::optional<Speaker> speaker;
    const auto frame = [&] {
        window.pollEvents();
        window.fit();
        runtime.frame(1.0 / 60, [&] { window.draw(); });
        window.present();
        if (!speaker)
            speaker.emplace();
    };
    frame();
    fmt::print("first frame\n");
    std::fflush(stdout);
    const double began = threadMilliseconds();
    for (int count = 0; count < framesAfterTheFirst; ++count)
        frame();
    fmt::print("{} {} {} {} {}\n", window.rendererName(), (threadMilliseconds() - began) / framesAfterTheFirst,
               megabytes("VmHWM"), screen::width(), screen::height());
}

using Figure = double Launched::*;
constexpr std::array<std::pair<Figure, int>, 3> launchFigures{
    {{&Launched::firstFrame, 0}, {&Launched::cpu, 2}, {&Launched::peak, 0}}};

/// The median of several launches, and how far they spread.
struct Spread {
    double median = 0, least = 0, most = 0;
};

Spread spreadOf(const std::vector<Launched>& runs, Figure figure) {
    std::vector<double> values;
    for (const Launched& run : runs)
        values.push_back(run.*figure);
    std::ranges::sort(values);
    return {values[values.size() / 2], values.front(), values.back()};
}

void printLaunches(std::string_view name, const std::vector<Launched>& runs) {
    fmt::print("{:<20}", name);
    for (const auto& [figure, precision] : launchFigures) {
        const Spread spread = spreadOf(runs, figure);
        fmt::print("{:>24}", fmt::format("{:.{}f} ({:.{}f} to {:.{}f})", spread.median, precision, spread.least,
                                         precision, spread.most, precision));
    }
    fmt::print("\n");
}

/// A program's figures at the median of its launches.
struct Medians {
    double firstFrame = 0, cpu = 0, peak = 0;
};

Medians mediansOf(const std::vector<Launched>& runs) {
    return {spreadOf(runs, &Launched::firstFrame).median, spreadOf(runs, &Launched::cpu).median,
            spreadOf(runs, &Launched::peak).median};
}

/// Launches the game and the empty window in turns, prints both programs' figures, and gives the empty window's.
Medians compareLaunches() {
    const TempFolder folder;
    std::vector<Launched> game;
    std::vector<Launched> empty;
    for (int round = 0; round < launches; ++round) {
        game.push_back(timedLaunch(shellWord(program("window_bench")) + ' ' + shellWord(folder.file("save.db"))));
        empty.push_back(timedLaunch(shellWord(program("empty_window")) + ' ' + game.back().size));
    }
    fmt::print("window {}, renderer {} for the game and {} for the empty window; {} launches each, median (least to "
               "most)\n\n",
               game.front().size, game.front().renderer, empty.front().renderer, launches);
    fmt::print("{:<20}{:>24}{:>24}{:>24}\n", "", "first frame, ms", "CPU a frame, ms", "peak memory, MB");
    printLaunches("empty window", empty);
    printLaunches("game, garage", game);
    const Medians reference = mediansOf(empty);
    const Medians garage = mediansOf(game);
    fmt::print("{:<20}{:>24}{:>24}{:>24}\n\n", "game beside empty",
               fmt::format("{:.2f} times", garage.firstFrame / reference.firstFrame),
               fmt::format("{:.2f} times", garage.cpu / reference.cpu),
               fmt::format("{:+.0f} MB", garage.peak - reference.peak));
    return reference;
}

constexpr std::array<Column, 8> tourColumns{{{"first frame", 13, 0},
                                             {"CPU, ms", 9, 2},
                                             {"x empty", 9, 2},
                                             {"worst, ms", 11, 1},
                                             {"copying", 9, 2},
                                             {"batches", 9, 0},
                                             {"pictures, MB", 14, 1},
                                             {"peak +MB", 10, 0}}};

/// The game played by the driver, with every frame drawn in the window and timed as the player's would be.
class Tour {
public:
    explicit Tour(const Medians& emptyWindow)
        : game(veteranSave({{"bonus5", 500}, {"ivStat3", 30}})), window_({.title = "Scrapway"}, loader_),
          empty_(emptyWindow) {
        window_.show(game->runtime(), nullptr);
        game->runFrame = [this](Runtime& runtime, double seconds) { runFrame(runtime, seconds); };
    }

    /// Prints a row for what `play` does. Its first frame is that of the scene it enters, if it enters one.
    void measure(const std::string& name, const std::function<void()>& play) {
        cpu_.clear();
        copying_.clear();
        firstFrame_ = longestFrame_ = 0;
        batches_ = 0;
        forgetPeakMemory();
        play();
        const double cpu = mean(cpu_);
        printRow(name, tourColumns,
                 std::array{firstFrame_, cpu, cpu / empty_.cpu, longestFrame_, mean(copying_),
                            static_cast<double>(batches_), drawStats().pictureMegabytes,
                            megabytes("VmHWM") - empty_.peak});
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
        const int sceneBefore = scene::number();
        const double began = millisecondsOn(CLOCK_MONOTONIC);
        const double cpuBefore = threadMilliseconds();
        window_.pollEvents();
        window_.fit();
        runtime.frame(seconds, [&] { window_.draw(); });
        window_.present();
        const double cpu = threadMilliseconds() - cpuBefore;
        const double took = millisecondsOn(CLOCK_MONOTONIC) - began;
        const DrawStats drawn = window_.drawStats();
        const double copying = drawn.uploadMilliseconds - std::exchange(copied_, drawn.uploadMilliseconds);

        // A change takes two frames: one builds the scene, and the next shows it with its pictures.
        if (scene::number() != sceneBefore) {
            building_ = took;
        } else if (building_) {
            firstFrame_ = std::max(firstFrame_, *std::exchange(building_, std::nullopt) + took);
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
    Medians empty_;
    std::vector<double> cpu_;
    /// Of the CPU, what the rasteriser spent copying pictures into its own memory.
    std::vector<double> copying_;
    double copied_ = 0;
    std::optional<double> building_ = 0;
    double firstFrame_ = 0;
    double longestFrame_ = 0;
    int batches_ = 0;
};

void tourTheScenes(Tour& tour) {
    fmt::print(
        "The same scenes played by the driver; a scene's first frame is the wait from the tap that starts it.\n");
    printTitles(tourColumns);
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
