#include "profile/levels/stars.h"

#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

namespace LevelInfo {
namespace {

namespace thresholds {
constexpr std::array survival{50, 75, 100};
constexpr std::array shooter1{200, 500, 1'000};
constexpr std::array shooter2{500, 1'000, 5'000};
constexpr std::array boss{1, 3, 10};
constexpr std::array experience{2'000, 5'000, 10'000, 20'000, 30'000, 50'000, 100'000, 200'000, 320'000, 500'000};
constexpr std::array carLevel{10, 25, 50, 75, 100};
constexpr std::array kills{100, 1'000, 10'000, 50'000, 100'000};
constexpr std::array skins{10, 20, 30, 50, 70};
constexpr std::array dailyTasks{3, 7, 15, 30, 50};
constexpr std::array boxes{5, 20, 50, 200, 500};
} // namespace thresholds

void calculateStars() {
    stars = 0;
    for (const LongTermTask& task : longTermTasks())
        stars += task.tally.stars();
    for (const LevelSet& set : levelSets)
        stars = profile::plus(stars, setStars(set));
}

} // namespace

int Tally::stars() const {
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

int Tally::target() const {
    return stars() < std::ssize(thresholds) ? thresholds[stars()] : value;
}

Tally levelRecord(int set, int number) {
    switch (set) {
    case setNumber::Challenge:
        return {Survival1Record, thresholds::survival};
    case setNumber::Locations:
        return number == 1 ? Tally{Shooter1Record, thresholds::shooter1} : Tally{Shooter2Record, thresholds::shooter2};
    case setNumber::Bosses:
        return {BossRecord.at(number - 1), thresholds::boss};
    default:
        return {};
    }
}

int setStars(const LevelSet& set) {
    if (set.number <= std::ssize(SetRecord))
        return SetRecord.at(set.number - 1);
    int sum = 0;
    for (int number = 1; number <= set.levels; ++number)
        sum += levelRecord(set.number, number).stars();
    return sum;
}

std::array<LongTermTask, 7> longTermTasks() {
    return {{
        {{"Суммарный опыт", "Total experience"}, {MainMenu::SumExp, thresholds::experience}},
        {{"Максимальный уровень авто", "Maximum car level"}, {progressMaxCarLvl, thresholds::carLevel}},
        {{"Разбито вражеских машин", "Enemy cars destroyed"}, {progressEnemyCars, thresholds::kills}},
        {{"Убито зомби", "Zombies killed"}, {progressZombieKills, thresholds::kills}},
        {{"Получено покрасок", "Skins received"}, {progressSumSkins, thresholds::skins}},
        {{"Выполнено ежедневных заданий", "Daily tasks completed"}, {progressDailyObjectives, thresholds::dailyTasks}},
        {{"Получено ящиков с припасами", "Boxes of supplies received"}, {progressBoxes, thresholds::boxes}},
    }};
}

void loadProgress() {
    for (const LevelSet& set : levelSets)
        if (hasProgress(set.number))
            SetProgress[set.number] = profile::load(fmt::format("Set{}progress", set.number), 1);
    for (std::size_t i = 0; i < SetRecord.size(); ++i)
        SetRecord[i] = profile::load(fmt::format("Set{}Record", i + 1), 0);
    for (std::size_t i = 0; i < BossRecord.size(); ++i)
        BossRecord[i] = profile::load(bossRecordKey(bossId::ranked[i]), 0);
    Survival1Record = profile::load("Survival1Record", 0);
    Shooter1Record = profile::load("Shooter1Record", 0);
    Shooter2Record = profile::load("Shooter2Record", 0);
    progressEnemyCars = profile::load("progressEnemyCars", 0);
    progressZombieKills = profile::load("progressZombieKills", 0);
    progressDailyObjectives = profile::load("progressDailyObjectives", 0);
    progressBoxes = profile::load("progressBoxes", 0);
}

void SkinKol() {
    // The first car is the player's from the start.
    progressSumSkins = 1;
    for (const LevelSet& set : levelSets)
        progressSumSkins += isCarSet(set) && setFinished(set.number);
    for (int bought : {MainMenu::colbuy, MainMenu::rodbuy, MainMenu::kmzbuy})
        progressSumSkins += bought > 0;
    for (const CarRecord& car : MainMenu::cars)
        for (int paint = 1; paint <= lastPaint; ++paint)
            progressSumSkins += car.Paint[paint] == paintState::Owned;
    calculateStars();
}

} // namespace LevelInfo
