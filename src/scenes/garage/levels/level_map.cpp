#include "scenes/garage/levels/level_map.h"

#include "garage/zones.h"
#include "profile/levels/catalogue.h"
#include "scenes/garage/levels/diorama.h"

#include <algorithm>

using namespace engine;
using namespace LevelInfo;

namespace scenes {
namespace {

struct Portrait {
    std::string_view of;
    const char* picture;
    /// A tank's turret, drawn over its hull.
    const char* turret = nullptr;
};

constexpr auto portraits = std::to_array<Portrait>({
    {bossId::Zeziz, "enemies/bosses/zeziz"},
    {bossId::Collector, "enemies/bosses/collector"},
    {bossId::Tanker, "enemies/bosses/tanker"},
    {bossId::APC, "enemies/bosses/apc"},
    {bossId::Tank1, "enemies/bosses/tank1", "enemies/turrets/tank1"},
    {bossId::Tank2, "enemies/bosses/tank2", "enemies/turrets/tank2"},
    {bossId::Tank3, "enemies/bosses/tank3", "enemies/turrets/tank3"},
    {bossId::Tank4, "enemies/bosses/tank4", "enemies/turrets/tank4"},
    {bossId::Event1, "enemies/bosses/collector_gold"},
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

void addLevelPicture(const Layout& map, const Level& row) {
    const Rect face = levelTileFace(map, row.number - 1);
    const std::string prize = row.Car != 0 ? carPortrait(row.Car) : "";
    const std::string_view subject = *row.Boss ? row.Boss : *row.Fraction ? row.Fraction : row.arena;

    std::vector<Figure> figures;
    if (row.Car != 0) {
        figures.push_back({prize.c_str(), {0.5f, 0.58f}, 1});
    } else if (row.set == setNumber::Events && row.number == eventLevel::Airdrop) {
        figures.push_back({"ui/icons/supply_box", {0.5f, 0.4f}, 0.6f, 0});
    } else {
        const Portrait& portrait = *std::ranges::find(portraits, subject, &Portrait::of);
        const bool place = row.set == setNumber::Locations;
        figures.push_back({portrait.picture,
                           {0.5f, *row.Boss || place ? 0.5f : 0.58f},
                           *row.Boss ? 1.15f : 0.8f,
                           place ? 0.f : -90.f});
        if (portrait.turret)
            figures.push_back({portrait.turret, {0.5f, 0.5f}, 1.15f});
    }
    map.plate(map.inset(face, -5), Plate::Button);
    addDiorama(map, face, smallRoad(row.road), figures);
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
    const Traffic& cars = *std::ranges::find(traffic, road, &Traffic::road);
    const Layout scene = cell.group("BgLev");
    addDiorama(scene, area, smallRoad(road),
               std::to_array<Figure>({{cars.first, {0.16f, 0.62f}, 0.36f},
                                      {cars.second, {0.44f, 0.36f}, 0.36f},
                                      {cars.first, {0.8f, 0.55f}, 0.36f}}));
    return scene.object().hide();
}

} // namespace scenes
