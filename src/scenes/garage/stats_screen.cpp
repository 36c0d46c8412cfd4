/*
 * Lays out the screen where a car's stat points are spent: the car with its name and level, a row
 * for each stat, the free points, and the reset and enhancement choices above an action strip.
 * Numbers are bound to a1 values and bars to their components, so they follow the car's state.
 * Selection runs through current, which lights the frames of the two choices. The strip has room
 * for one thing at a time: a button, or the hint that tells why nothing can be done. Handles go
 * into view and enhancementView, which other code works with.
 */
#include "garage/control/controller.h"
#include "garage/stats/stat_points.h"
#include "garage/stats/tth_bar.h"
#include "profile/cars/cars.h"
#include "profile/cars/progression.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/garage/workshop.h"

using namespace engine;
using namespace stat_points;
using garage_zones::actionStrip;
using MainMenu::current;

namespace scenes {
namespace {

// The fixed part of a stat's row; its bar finds the values by the stat's number instead.
struct RowLook {
    Words name;
    const char* icon;
    // The value shown as the row's spent points, in front of the cap.
    a1::Value points;
};

// Stats count from 1 and this table from 0, so stat 1, the bullet damage, is entry 0. The length
// is fixed by lastStat, but a missing row would still compile as an empty one.
constexpr std::array<RowLook, lastStat> rowLooks{{
    {{"Урон пуль", "Bullet damage"}, "cars/icons/bullets", a1::curStat1},
    {{"Скорострельность", "Rate of fire"}, "cars/icons/minigun", a1::curStat2},
    {{"Прочность", "Health points"}, "cars/icons/side_armour", a1::curStat3},
    {{"Боекомплект", "Ammunition"}, "cars/icons/ammunition", a1::curStat4},
    {{"Перезарядка способностей", "Ability cooldown"}, "ui/icons/clock", a1::curStat5},
}};

/// In the order of `profile::Resource`.
constexpr std::array resourceIcons{"ui/icons/scrap_metal", "ui/icons/steel_sheets", "ui/icons/armored_plates",
                                   "ui/icons/composite_armor"};

void addHeading(const Layout& cell) {
    // Coming on with the screen, the model picks up the paint and the parts just chosen in tuning.
    const Layout shown = cell.groupShownWhile("headings", [] { return MainMenu::MenuScreen == menuScreen::Stats; });
    std::vector<CarSelect::Model> headings;
    // Each player car gets its own model and name on the same spot, all hidden at first. CarSelect
    // receives them paired with the car's number, so that one can be picked by number.
    for (const CarGeometry& car : playerCars) {
        const Layout heading = shown.group("heading");
        workshop::parkCar(heading, car, {0.5f, 0.1f, 0.25f, 0.1f}, 0.72f, -90);
        heading.label(workshop::nameOf(car), {0.11f, 0.207f, 0.42f, 0.032f},
                      {.size = 24, .color = palette::hazard, .align = Align::Left});
        headings.push_back({car.number, heading.object().hide()});
    }
    // Sits on the cell rather than on the headings it has to switch. The list is moved into it and
    // must not be used afterwards.
    cell.object().add<CarSelect>(std::move(headings), false);
    cell.label({"Уровень", "Level"}, {0.55f, 0.207f, 0.24f, 0.032f},
               {.size = 20, .color = palette::dim, .align = Align::Right});
    cell.number(a1::curCarLvl, {0.805f, 0.211f, 0.09f, 0.024f}, {.limit = a1::Limit_999});
}

// The stat must be between 1 and lastStat, as it indexes the table without a check.
void addRow(const Layout& cell, int stat) {
    const RowLook& look = rowLooks[stat - 1];
    const Rect row = rowZone(stat);
    const Rect track = row.part({0.14f, 0.56f, 0.64f, 0.28f});
    cell.plate(cell.inset(row, 1.5f), Plate::Button);
    workshop::addLitIcon(cell, look.icon, row.part({0.02f, 0.12f, 0.1f, 0.76f}));
    cell.label(look.name, row.part({0.145f, 0.1f, 0.64f, 0.44f}), {.size = 18, .align = Align::Left});
    cell.plate(track, Plate::Well);
    // The bar's length is measured against tthBar::fullScale, and the component is told only the
    // stat's number.
    cell.bar("stat bar", cell.inset(track, 3), palette::good, tthBar::fullScale).object().add<tthBar>(stat);
    cell.number(look.points, row.part({0.795f, 0.3f, 0.085f, 0.4f}), {.alignRight = true, .limit = a1::Limit_99});
    // The cap is written once, when the screen is built; only the number in front of it is bound
    // to a value.
    cell.text(fmt::format("/{}", capOf(stat)), row.part({0.885f, 0.34f, 0.095f, 0.42f}),
              {.size = 17, .color = palette::dim, .align = Align::Left});
}

void addFreePoints(const Layout& cell) {
    constexpr Rect box{0.2f, 0.553f, 0.6f, 0.052f};
    cell.plate(box, Plate::Well);
    cell.label({"Свободные очки", "Free points"}, box.part({0.06f, 0.15f, 0.62f, 0.7f}), {.align = Align::Left});
    cell.number(a1::curCarLvlAvail, box.part({0.7f, 0.2f, 0.24f, 0.6f}),
                {.color = palette::hazard, .alignRight = true, .limit = a1::Limit_999});
}

/// A button with a frame while it is the selection. Gives its caption.
Text& addChoice(const Layout& cell, Rect zone, int row) {
    cell.plate(cell.inset(zone, 3), Plate::Button);
    // The frame follows the selection by itself, so nothing has to be told when current changes.
    cell.groupShownWhile("marker", [row] { return current == row; }).plate(zone, Plate::Frame, palette::hazard);
    // Made empty and returned, because the caption is filled in through enhancementView.
    return cell.text("", zone.part({0.07f, 0.14f, 0.5f, 0.4f}), {.size = 24, .align = Align::Left});
}

void addResetAndEnhancement(const Layout& cell) {
    // A reference to the shared view, so each assignment below stores its handle there directly.
    MainMenu::EnhancementView& shown = MainMenu::enhancementView;
    shown.resetText = addChoice(cell, resetZone, resetRow);
    cell.icon("ui/glyphs/restart", resetZone.part({0.07f, 0.54f, 0.16f, 0.32f}), palette::dim);
    cell.icon("ui/icons/battery", resetZone.part({0.58f, 0.26f, 0.16f, 0.48f}));
    cell.text(std::to_string(resetPrice), resetZone.part({0.75f, 0.26f, 0.19f, 0.48f}), {.size = 26});

    constexpr Rect track = enhanceZone.part({0.07f, 0.62f, 0.5f, 0.19f});
    shown.enchanceText = addChoice(cell, enhanceZone, enhanceRow);
    cell.plate(track, Plate::Well);
    shown.enchanceBar = cell.bar("enchanceBar", cell.inset(track, 3), palette::battery).object();
    // The icons lie on one another, one for each resource, so only one is meant to be visible.
    // They are stored by the resource's index, which is why resourceIcons must keep the order of
    // profile::Resource.
    for (std::size_t type = 0; type < resourceIcons.size(); ++type)
        shown.enchanceRes[type] =
            cell.icon(resourceIcons[type], enhanceZone.part({0.6f, 0.24f, 0.18f, 0.52f})).object();
    shown.enchanceResNumText = cell.text("", enhanceZone.part({0.79f, 0.26f, 0.16f, 0.48f}), {.size = 26});
}

void addStrip(const Layout& cell) {
    workshop::addSelectionPanel(cell);
    // Both buttons fill the same strip and start hidden. They have to be assigned before the hints
    // below, whose conditions read them.
    view.Improve = cell.button({"Улучшить", "Improve"}, actionStrip, Plate::Primary).object().hide();
    view.Reset = cell.button({"Сбросить", "Reset"}, actionStrip, Plate::Primary).object().hide();

    // obstacle() gives one reason at a time and each reason has one row here, so at most one hint
    // can show.
    constexpr auto hints = std::to_array<std::pair<Obstacle, Words>>({
        {Obstacle::NoSelection, {"Выберите, что улучшить", "Choose what to improve"}},
        {Obstacle::Maximum, {"Достигнут максимум", "At its maximum"}},
        {Obstacle::NoPoints, {"Очки дают за опыт в заездах", "Race for experience to earn points"}},
        {Obstacle::NoResources, {"Не хватает ресурсов", "Not enough resources"}},
        {Obstacle::NothingSpent, {"Очки еще не потрачены", "No points spent yet"}},
        {Obstacle::NoBatteries, {"Не хватает батареек", "Not enough batteries"}},
    });
    // Tuning uses the same selection for its cells, and a hint must never show through the strip.
    const auto bare = [] { return !view.Improve->active() && !view.Reset->active(); };
    // The reason is captured by value because the table is local and gone once this function
    // returns, while the condition is tested for as long as the screen exists.
    for (const auto& hint : hints)
        workshop::addStripHint(cell, hint.second,
                               [bare, reason = hint.first] { return bare() && obstacle() == reason; });
}

} // namespace

void addStatsScreen(const Layout& cell) {
    cell.object().add<StatPointsScreen>();
    cell.plate({0.06f, 0.197f, 0.88f, 0.425f});
    addHeading(cell);
    // Runs from 1 up to and including lastStat, in line with the numbering of the stats.
    for (int stat = 1; stat <= lastStat; ++stat)
        addRow(cell, stat);
    // Added after the rows so that it lies over them, and placed on the first row to begin with.
    view.CurrentTTH = workshop::addMarker(cell, "CurrentTTH", rowZone(1), markerPlace(1), markerScreenSize);
    addFreePoints(cell);
    addResetAndEnhancement(cell);
    addStrip(cell);
}

} // namespace scenes
