/*
 * Builds the pictures of the level choice: a map with a small scene on each level's tile, and a
 * road scene that serves as a background. For a map, the level table is filtered by set, and each
 * matching row gets a road with either the row's car or the figures that its boss, set, arena or
 * faction calls for. For a background, the road's name picks the cars, and the stage kind decides
 * between them and the horde. Both paths end in addDiorama, and both hand back a group that starts
 * hidden, so nothing is seen until the caller's side shows it.
 */
#include "scenes/garage/levels/level_map.h"

#include "garage/zones.h"
#include "profile/levels/catalogue.h"
#include "profile/levels/level_info.h"
#include "scenes/garage/levels/diorama.h"

#include <algorithm>
#include <functional>

using namespace engine;
using namespace LevelInfo;

namespace scenes {
namespace {

struct Portrait {
    // The key that portraitOf searches by. Bosses, factions and scene names share one table and
    // the first match wins, so two rows must not have the same key.
    std::string_view of;
    const char* picture;
    /// A boss's turret, and where along the tile its ring is.
    const char* turret = nullptr;
    // Bosses that name no ring, such as Tank1, take this 0.48, just short of the tile's middle at
    // 0.5.
    float ring = 0.48f;
};

constexpr auto portraits = std::to_array<Portrait>({
    {bossId::Zeziz, "enemies/bosses/zeziz", "enemies/turrets/twin", 0.39f},
    {bossId::Collector, "enemies/bosses/collector", "enemies/turrets/triple", 0.39f},
    {bossId::Tanker, "enemies/bosses/tanker", "enemies/turrets/rockets", 0.37f},
    {bossId::APC, "enemies/bosses/apc", "enemies/turrets/autocannon", 0.41f},
    {bossId::Tank1, "enemies/bosses/tank1", "enemies/turrets/tank1"},
    {bossId::Tank2, "enemies/bosses/tank2", "enemies/turrets/tank2"},
    {bossId::Tank3, "enemies/bosses/tank3", "enemies/turrets/tank3"},
    {bossId::Tank4, "enemies/bosses/tank4", "enemies/turrets/tank4"},
    {bossId::Event1, "enemies/bosses/collector_gold", "enemies/turrets/gatling", 0.39f},
    {faction::City, "enemies/cars/green"},
    {faction::Desert, "enemies/cars/desert"},
    {faction::Winter, "enemies/cars/snow"},
    {faction::Savages, "enemies/cars/savage"},
    {faction::Military, "enemies/cars/armoured"},
    {faction::OncomingTraffic, "enemies/cars/ram_oncoming"},
    {sceneName::JunkYard, "props/crushed_cars1"},
    {sceneName::Outskirts, "props/house1"},
});

struct Traffic {
    std::string_view road;
    const char* first;
    const char* second;
};

constexpr auto traffic = std::to_array<Traffic>({
    {roadName::Green, "enemies/cars/green", "enemies/cars/black"},
    {roadName::Highway, "enemies/cars/black", "enemies/cars/green"},
    {roadName::Dusty, "enemies/cars/desert", "enemies/cars/gunner"},
    {roadName::Autobahn, "enemies/cars/armoured", "enemies/cars/police"},
    {roadName::OffRoad, "enemies/cars/savage", "enemies/cars/crazy"},
    {roadName::Snow, "enemies/cars/snow", "enemies/cars/ram_snow"},
    {roadName::Salt, "enemies/cars/gunner", "enemies/cars/desert"},
    {roadName::RedRock, "enemies/cars/desert", "enemies/cars/savage"},
});

constexpr auto horde = std::to_array<Figure>({
    {"props/wreck2", {0.8f, 0.2f}, 0.24f, 14},
    {"foes/zombie1", {0.12f, 0.4f}, 0.3f, -8},
    {"foes/zombie2", {0.2f, 0.72f}, 0.3f, 12},
    {"foes/zombie3", {0.33f, 0.27f}, 0.3f, -20},
    {"foes/runner", {0.48f, 0.55f}, 0.3f, 4},
    {"foes/zombie4_dead", {0.74f, 0.6f}, 0.3f, 150},
});

/// A little below the middle of a tile, clear of its number.
constexpr Vec2 lane{0.5f, 0.58f};
constexpr Vec2 middle{0.5f, 0.5f};

// The subject must have a row in the table, because the search result is dereferenced without a
// test for the end. A new boss, faction or arena therefore needs its portrait first.
const Portrait& portraitOf(std::string_view subject) {
    return *std::ranges::find(portraits, subject, &Portrait::of);
}

std::vector<Figure> bossFigures(const Portrait& boss) {
    constexpr float length = 1.15f;
    // Keeps hull and turret at one scale by comparing their heights in pixels. With a hull 400
    // pixels high and a turret of 200, the turret's length would be 1.15 * 200 / 400 = 0.575.
    const float turretLength = length * Picture(boss.turret).pixels().y / Picture(boss.picture).pixels().y;
    return {{boss.picture, middle, length}, {boss.turret, {boss.ring, 0.5f}, turretLength, 90}};
}

/// What a level that any car may drive is about.
std::vector<Figure> figuresOf(const Level& row) {
    // Boss is a C string, and its first character tells whether there is one. The boss is tested
    // before the set, so an event or location level with a boss shows that boss rather than a
    // supply box or an arena.
    if (*row.Boss)
        return bossFigures(portraitOf(row.Boss));
    if (row.set == setNumber::Events)
        return {{"ui/icons/supply_box", {0.5f, 0.4f}, 0.6f, 0}};
    if (row.set == setNumber::Locations)
        return {{portraitOf(row.arena).picture, middle, 0.8f, 0}};
    return {{portraitOf(row.Fraction).picture, lane, 0.8f}};
}

void addLevelPicture(const Layout& map, const Level& row) {
    // Levels are numbered from 1 and tiles from 0, so level 1 goes on tile 0.
    const Rect face = levelTileFace(map, row.number - 1);
    // The negative inset makes the plate larger than the picture. The face is 7 inside its tile,
    // so the plate ends 2 inside it and shows as a rim of 5.
    map.plate(map.inset(face, -5), Plate::Button);
    // A level tied to a car shows that car even if it also has a boss, as figuresOf is not asked
    // then.
    if (row.Car != 0)
        addDiorama(map, face, smallRoad(row.road), std::array{Figure{carPortrait(row.Car).c_str(), lane, 1}});
    else
        addDiorama(map, face, smallRoad(row.road), figuresOf(row));
}

} // namespace

Rect levelTileFace(const Layout& cell, int tile) {
    return cell.inset(garage_zones::levelTile(tile), 7);
}

Object& addLevelMap(const Layout& cell, const LevelSet& set) {
    const Layout map = cell.group("LevSet");
    for (const Level& row : levelTable())
        if (row.set == set.number)
            addLevelPicture(map, row);
    return map.object().hide();
}

Object& addRoadScene(const Layout& cell, std::string_view road, Rect area) {
    // As with the portraits, the road must be in the table, since the result is used unchecked.
    const Traffic& cars = *std::ranges::find(traffic, road, &Traffic::road);
    const Layout scene = cell.group("BgLev");
    const auto onFoot = [] { return Stage1 != stageKind::Race; };
    // The two groups have opposite conditions, so exactly one of them is shown at a time, and the
    // scene follows Stage1 without being built again.
    addDiorama(scene.groupShownWhile("on foot", onFoot), area, smallRoad(road), horde);
    addDiorama(scene.groupShownWhile("racing", std::not_fn(onFoot)), area, smallRoad(road),
               std::to_array<Figure>({{cars.first, {0.16f, 0.62f}, 0.36f},
                                      {cars.second, {0.44f, 0.36f}, 0.36f},
                                      {cars.first, {0.8f, 0.55f}, 0.36f}}));
    return scene.object().hide();
}

} // namespace scenes
