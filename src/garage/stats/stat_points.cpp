/*
 * Spends, returns and sells the chosen car's stat points by touch. A tapped row sets the shared
 * current, and MainMenu::TTH() then redraws the texts, the marker and the two strip faces for it.
 * obstacle() decides whether an action is allowed, both when the strip is drawn and when it is
 * tapped. An action writes to the CarRecord, after which TTH() and SaveTTH() run in that order.
 */
#include "garage/stats/stat_points.h"

#include "garage/control/controller.h"
#include "profile/bilingual.h"
#include "profile/cars/cars.h"
#include "profile/cars/progression.h"
#include "profile/saving.h"

using namespace engine;
using MainMenu::current;

namespace stat_points {
namespace {

struct Stat {
    // Counted in points, not in the unit of the name: 60 points of 0.5 make the +30% that the
    // description quotes, so a change here needs the text changed too.
    int cap;
    /// What a point adds, in the unit of the name.
    double step;
    Bilingual name;
    Bilingual description;
};

// By stat number, from 1.
// clang-format off
constexpr std::array<Stat, lastStat> stats{{
    {60, 0.5, {"Урон пуль +{}%", "Bullet damage +{}%"},
     {"+0.5% за уровень\nмаксимум +30% (60 уровень)", "+0.5% per level\nmaximum  +30% (level 60)"}},
    {30, 1, {"Скорострельность +{}%", "Rate of fire +{}%"},
     {"+1% за уровень\nмаксимум +30% (30 уровень)", "+1% per level\nmaximum  +30% (level 30)"}},
    {30, 1, {"Прочность +{} хп", "Health points +{}"},
     {"+1 хп за уровень\nмаксимум +30 хп (30 уровень)", "+1 hp per level\nmaximum  +30 hp (level 30)"}},
    {50, 1, {"Боекомплект +{}", "Ammunition +{}"},
     {"+1 патрон за уровень\nмаксимум +50 патронов (50 уровень)",
      "+1 bullet per level\nmaximum  +50 bullets (level 50)"}},
    {50, 0.5, {"Перез. способностей +{}%", "Ability cooldown +{}%"},
     {"+0.5% за уровень\nмаксимум +25% (50 уровень)", "+0.5% per level\nmaximum  +25% (level 50)"}},
}};
// clang-format on

constexpr Vec2 markerOutOfSight{50, -1.809f};

// Guards stats[current - 1]: resetRow is 0 and enhanceRow is -10, so both fall outside the range.
bool statSelected() {
    return current >= 1 && current <= lastStat;
}

profile::Resource enhancementResource() {
    return static_cast<profile::Resource>(MainMenu::enchanceResType);
}

bool canImprove() {
    return current != resetRow && obstacle() == Obstacle::None;
}

bool canReset() {
    return current == resetRow && obstacle() == Obstacle::None;
}

void describe(std::string name, Bilingual description) {
    MainMenu::view.TextName->text = std::move(name);
    MainMenu::view.TextOpicanie->text = description.text();
}

void describeSelection() {
    if (statSelected()) {
        // The table starts at 0 but curStat is read by stat number: 12 points in stat 1 use
        // stats[0] and give 12 * 0.5 = 6 for the name.
        const Stat& stat = stats[current - 1];
        describe(stat.name.with(MainMenu::curStat[current] * stat.step), stat.description);
    } else if (current == resetRow) {
        describe(Bilingual{"Сбросить характеристики", "Reset stats"}.text(),
                 {"(ваш прогресс сохранится)", "(your progress will be saved)"});
    } else if (current == enhanceRow) {
        describe(Bilingual{"Усилить", "Enhance"}.text(),
                 {"Получить дополнительные очки улучшений", "Get extra upgrade points"});
    }
}

void testRow(int row, Rect zone) {
    if (MainMenu::zone(zone)) {
        current = row;
        MainMenu::TTH();
    }
}

void improve(CarRecord& car) {
    if (current == enhanceRow) {
        ++car.Enhance;
        for (const profile::Resource resource : profile::resources)
            profile::addResource(resource, resource == enhancementResource() ? -MainMenu::enchanceResNum : 0);
        MainMenu::updateLevels();
    } else {
        ++car.Stat[current];
    }
    MainMenu::play("bum");
}

// Tests neither the price nor the points spent, so it may run only after canReset(). Enhance is
// left as it was.
void reset(CarRecord& car) {
    car.Stat = {};
    profile::addBatteries(-resetPrice);
    profile::raiseStored("batteryConsumption", resetPrice);
    MainMenu::click();
}

void testStrip(CarRecord& car) {
    if (!MainMenu::silentZone(garage_zones::actionStrip))
        return;
    // The price is checked again, as the strip may have been offered before a visit to the storage.
    if (canImprove())
        improve(car);
    else if (canReset())
        reset(car);
    // Runs even when neither action was allowed, so that an outdated strip face is redrawn.
    MainMenu::TTH();
    MainMenu::SaveTTH();
}

} // namespace

// Throws std::out_of_range for a number outside 1 to 5, as at() checks the index.
int capOf(int stat) {
    return stats.at(stat - 1).cap;
}

// The first obstacle found wins, so a stat at its cap reports Maximum even when no points are
// left.
Obstacle obstacle() {
    using namespace MainMenu;
    using enum Obstacle;
    if (statSelected())
        return curStat[current] >= capOf(current) ? Maximum : curLvlStat >= curLvl ? NoPoints : None;
    // With points spent, 29 batteries give NoBatteries and 30 are enough.
    if (current == resetRow)
        return curLvlStat <= 0 ? NothingSpent : battery < resetPrice ? NoBatteries : None;
    if (current != enhanceRow)
        return NoSelection;
    if (curEnhance >= maxEnhance)
        return Maximum;
    return profile::amountOf(enhancementResource()) < enchanceResNum ? NoResources : None;
}

} // namespace stat_points

using namespace stat_points;

void MainMenu::TTH() {
    CurrentCarTTH();
    describeSelection();
    stat_points::view.CurrentTTH->setLocalPosition(statSelected() ? markerPlace(current) : markerOutOfSight);
    stat_points::view.Improve->setActive(canImprove());
    stat_points::view.Reset->setActive(canReset());
}

StatPointsScreen::StatPointsScreen() : GarageScreen(menuScreen::Stats) {}

void StatPointsScreen::onScreenGui() {
    for (int stat = 1; stat <= lastStat; ++stat)
        testRow(stat, rowZone(stat));
    testRow(resetRow, resetZone);
    testRow(enhanceRow, enhanceZone);

    // The rows are tested first, so a strip tap is judged for the row selected in this same pass.
    CarRecord* car = profile::chosenCar();
    if (car && (view.Improve->active() || view.Reset->active()))
        testStrip(*car);
}
