/*
 * Fits the one shooter scene to the level described in LevelInfo, once, on waking. Three tables
 * pair a name with a pointer to a member of Setup, and the methods look up the level's arena, road
 * and ground in them. A name found in no table changes nothing, so the scene keeps what it was
 * built with.
 */
#include "shooter/arena/shooter_level_generator.h"

#include "profile/levels/level_info.h"

#include <optional>

using namespace engine;

namespace {

using Setup = ShooterLevelGenerator::Setup;

struct Parking {
    Vec2 car;
    float carAngle;
    Vec2 exit;
};

/// What a row leaves out stays where the scene has it.
struct Layout {
    const char* name;
    Ref<Object> Setup::*arena;
    std::optional<float> roadX;
    std::optional<Parking> parking;
    bool supplyDrop = false;
};

// The name and the member need not sound alike: Rozedor shows ArenaFirefly and Zuvudo shows
// ArenaHornet. Empty braces skip a value, as the airdrop rows do to reach supplyDrop.
constexpr auto layouts = std::to_array<Layout>({
    {arenaName::Razudu, &Setup::ArenaRazudu, 3.f, Parking{{-3.6f, 3.9f}, 7, {-3.4f, 3.3f}}},
    {arenaName::Rozedor, &Setup::ArenaFirefly, {}, Parking{{-0.4f, 3.9f}, 14, {0, 3.3f}}},
    {arenaName::Zeziz, &Setup::ArenaZeziz, -2.5f, Parking{{0, 3.9f}, 183, {0, 3.3f}}},
    {arenaName::Vrell, &Setup::ArenaVrell, {}, Parking{{-0.4f, 3.9f}, 14, {0, 3.3f}}},
    {arenaName::Zize, &Setup::ArenaZize, 1.f, Parking{{-2.5f, 0.5f}, 84, {-3.2f, 1}}},
    {arenaName::Zuvudo, &Setup::ArenaHornet, -3.f, Parking{{3.3f, -4.4f}, 12, {3.2f, -3.8f}}},
    {arenaName::Storm, &Setup::ArenaStorm},
    {arenaName::Airdrop1, &Setup::ArenaAirdrop1, {}, {}, true},
    {arenaName::Airdrop2, &Setup::ArenaAirdrop2, {}, {}, true},
    {arenaName::Airdrop3, &Setup::ArenaAirdrop3, {}, {}, true},
});

struct RoadLook {
    const char* name;
    Picture Setup::*picture;
};

constexpr auto roads = std::to_array<RoadLook>({
    {roadName::Green, &Setup::greenroad},
    {roadName::Highway, &Setup::americanhighway},
    {roadName::Dusty, &Setup::dustyroad},
    {roadName::Autobahn, &Setup::autobahn},
    {roadName::OffRoad, &Setup::offroad},
    {roadName::Snow, &Setup::snowcovered},
});

struct GroundLook {
    const char* name;
    Picture Setup::*picture;
    // The tint for both strips beside the road, chosen along with the ground so that they change
    // together.
    Color roadside;
};

constexpr auto grounds = std::to_array<GroundLook>({
    {groundName::Desert, &Setup::desert, {0.63f, 0.6f, 0.57f}},
    {groundName::SunnyDesert, &Setup::sunnydesert, {0.65f, 0.62f, 0.55f}},
    {groundName::GrassRocks, &Setup::grassrocks, {0.59f, 0.58f, 0.55f}},
    {groundName::Snow, &Setup::snow, {0.82f, 0.82f, 0.81f}},
});

} // namespace

void ShooterLevelGenerator::onWake() {
    // Depends on the level set alone, whereas CarBonus below depends on the arena.
    if (LevelInfo::levelSet == setNumber::Events)
        setup_.DropBox->show();
    layOut();
    dressRoad();
    dressGround();
}

void ShooterLevelGenerator::layOut() const {
    for (const Layout& layout : layouts) {
        // For Zize this shows ArenaZize, moves the road to x 1, parks the car at (-2.5, 0.5)
        // turned by 84, and puts the exit at (-3.2, 1).
        if (LevelInfo::arena != layout.name)
            continue;
        (setup_.*layout.arena)->show();
        if (layout.supplyDrop)
            setup_.CarBonus->show();
        // Only x is replaced; the road keeps its own y.
        if (layout.roadX)
            setup_.Road->setLocalPosition({*layout.roadX, setup_.Road->localPosition().y});
        // Car and exit move together or not at all, so that the exit stays by the parked car.
        if (layout.parking) {
            setup_.Car->setLocalPosition(layout.parking->car).setLocalAngle(layout.parking->carAngle);
            setup_.Finish->jumpTo(layout.parking->exit);
        }
    }
}

void ShooterLevelGenerator::dressRoad() const {
    // Set whichever road is found, even when none matches.
    setup_.RoadRend->textureScale = {3, 1};
    for (const RoadLook& road : roads)
        if (LevelInfo::road == road.name)
            setup_.RoadRend->picture = setup_.*road.picture;
}

void ShooterLevelGenerator::dressGround() const {
    for (const GroundLook& ground : grounds) {
        if (LevelInfo::ground != ground.name)
            continue;
        setup_.GroundRend->picture = setup_.*ground.picture;
        setup_.RoadsideRendL->color = setup_.RoadsideRendR->color = ground.roadside;
    }
}
