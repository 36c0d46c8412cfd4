/*
 * Dresses the road for the level and makes it appear to move. The road's name selects a table row,
 * which gives the strip's texture and the borders' shift at the start; after that only the texture
 * offset changes.
 */
#include "race/road/level_generator.h"

#include "profile/levels/level_info.h"
#include "race/car/car.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float repeats = 1.75f;

// The texture is a pointer to a member, so the table can be constant while the pictures come with
// each generator.
struct Road {
    std::string_view name;
    Picture RoadTextures::*texture;
    float borderOffset;
};

constexpr auto roads = std::to_array<Road>({
    {roadName::Highway, &RoadTextures::americanhighway, 0.28f},
    {roadName::Green, &RoadTextures::greenroad, 0.15f},
    {roadName::Dusty, &RoadTextures::dustyroad, 0.25f},
    {roadName::Autobahn, &RoadTextures::autobahn, 0.3f},
    {roadName::OffRoad, &RoadTextures::offroad, 0},
    {roadName::RedRock, &RoadTextures::redrock, 0.2f},
    {roadName::Salt, &RoadTextures::saltdesert, -0.3f},
    {roadName::Snow, &RoadTextures::snowcovered, -0.1f},
});

// Null for a name without a row: the sprite then keeps its picture and the borders get an offset
// of 0.
const Road* levelRoad() {
    const auto road = std::ranges::find(roads, LevelInfo::road, &Road::name);
    return road == roads.end() ? nullptr : &*road;
}

} // namespace

float LevelGenerator::borderOffset() {
    const Road* road = levelRoad();
    return road ? road->borderOffset : 0;
}

void LevelGenerator::onStart() {
    RoadRend = object().get<Sprite>();
    RoadRend->textureScale = {repeats, 1};
    if (const Road* road = levelRoad())
        RoadRend->picture = textures_.*road->texture;
    // Highway puts the borders at 0.28 and -0.28, both inward; a negative offset, as for Snow,
    // moves them outward.
    BorderL->setLocalPosition({borderOffset(), BorderL->y()});
    BorderR->setLocalPosition({-borderOffset(), BorderR->y()});
}

// 0.5714 times 1.75 is about 1, so at a `LEVELSPEED` of 1 one repeat passes each second.
void LevelGenerator::onFrame() {
    // Whole repeats are dropped, or the road would judder after hours of play.
    const double slid = time::game() * Car::LEVELSPEED * 0.5714 * repeats;
    RoadRend->textureOffset = {static_cast<float>(slid - std::floor(slid)), 0};
}
