/*
 * Assembles the scenes played on foot. buildArenas makes one scene that serves many arenas:
 * ground, road, car, supplies, drop, exit and the arenas' maps are all built up front, with maps,
 * drop and supplies hidden, and ShooterLevelGenerator receives them together with pictures for
 * other roads and grounds. buildJunkYard and buildOutskirts have a single map each, so they lay a
 * road and call addLocation, which leaves the place in sight. Either way the hero is added last,
 * after the enemies are preloaded.
 */
#include "scenes/shooter/shooter_scenes.h"

#include "engine/engine.h"
#include "profile/cars/car_select.h"
#include "scenes/cars/car_model.h"
#include "scenes/kit/road_pictures.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"
#include "scenes/shooter/locations/locations.h"
#include "scenes/shooter/on_foot.h"
#include "scenes/shooter/places/exit.h"
#include "shooter/arena/box.h"
#include "shooter/arena/shooter_level_generator.h"

using namespace engine;

namespace scenes {
namespace {

// Where things are unless the arena moves them: the hero leaves his car in the south and makes for the drop.
constexpr Vec2 arenaStart{0, -3};
constexpr Vec2 carSpot{0.1f, -4.3f};
constexpr Vec2 dropSpot{0, 3.6f};
constexpr Vec2 exitSpot{0, 2.85f};

constexpr Vec2 locationStart{0, -7};

/// The car that the level is driven in, which in a prize level is the prize. It stands along its object's x.
Object& addParkedCar() {
    // Beside a man it has to be larger than it is drawn in the race.
    constexpr float scale = 1.45f;
    Object& car = create("Parked car").setOrder(order::props + 10);
    // Without geometry for the chosen car the object stays empty, neither seen nor solid. It is
    // returned all the same, so the generator gets an object in any case.
    if (const CarGeometry* geometry = carGeometry(CarSelect::carnumber)) {
        buildCarModel(*geometry, CarPose::Parked)
            .root.setParent(&car)
            .setOrder(0)
            .setLocalAngle(-90)
            .setLocalScale(scale);
        // The model is scaled and turned by -90 on a child, while this box sits on the unscaled
        // parent. So the scale is multiplied in here, and the hull's x and y change places to put
        // its length along the parent's x.
        makeSolid(car, Shape::bevelledBox(Vec2{geometry->hull.y, geometry->hull.x} * scale, 0.12f));
    }
    return car.setLocalPosition(carSpot).setLocalAngle(6);
}

Object& addDropBox() {
    Object& drop = create("DropBox", dropSpot).hide();
    addScenery(drop, Prop::Parachute, {-0.95f, 0.35f}, -20);
    Object& crate = drop.addChild("Crate", {}, 8).setOrder(order::props);
    addWithShadow(crate, "props/drop_crate", naturalSize("props/drop_crate"), 0.08f);
    // The box goes on the crate's own object, so that it shares the crate's turn of 8 degrees and
    // leaves the parachute free to walk over.
    makeSolid(crate, Shape::bevelledBox({0.62f, 0.62f}, 0.08f));
    Object& flare = drop.addChild("Smoke", {0.2f, 0.2f}).setOrder(order::effects);
    drop.add<Box>(flare.add<Particles>(ParticleStyle{.picture = "props/smoke",
                                                     .rate = 14,
                                                     .life = {2, 3},
                                                     .size = {0.2f, 0.3f},
                                                     .growth = 4.5f,
                                                     .speed = {0.03f, 0.14f},
                                                     .spin = {-30, 30},
                                                     .startColor = {1, 0.75f, 0.2f, 0.8f},
                                                     .wind = {0.45f, 0.25f}}));
    return drop;
}

/// What the hero has brought along in the boot.
Object& addCarBonus() {
    // An object of its own and not a child of the car, so moving one does not move the other. The
    // crates stand on either side of the car's usual spot, at (-1.6, -4) and (1.8, -3.9).
    Object& supplies = create("CarBonus", carSpot).hide();
    supplies.addChild(item(Item::AmmoCrate), {-1.7f, 0.3f});
    supplies.addChild(item(Item::MedicineCrate), {1.7f, 0.4f});
    return supplies;
}

// Hidden as soon as it is built: the arenas all have the same origin and would otherwise show on
// top of each other.
Object& addArena(std::string_view name, const Place& map) {
    return buildPlace(name, map).hide();
}

// No road is laid here; the callers add their own first.
void addLocation(Ground ground, const Place& map) {
    addGround(ground, locations::groundSize);
    buildPlace("Location", map);
    preloadFoes();
    addOnFoot(locationStart);
}

} // namespace

void buildArenas() {
    // Desert and a dusty road are just what the scene starts with. The generator gets these
    // sprites along with the other pictures, so that it can change them.
    Sprite& ground = addGround(Ground::Desert, arenas::groundSize);
    const Road road = addRoad(roadPicture::dustyroad, {}, arenas::groundSize.y);
    // A field and its map need not share a name: ArenaFirefly is built from rozedor() and
    // ArenaHornet from zuvudo().
    create("ShooterLevelGenerator")
        .add<ShooterLevelGenerator>(ShooterLevelGenerator::Setup{
            .Road = road.root,
            .DropBox = addDropBox(),
            .Car = addParkedCar(),
            .CarBonus = addCarBonus(),
            .Finish = spawn(shooterExit(), exitSpot),
            .ArenaRazudu = addArena("ArenaRazudu", arenas::razudu()),
            .ArenaFirefly = addArena("ArenaFirefly", arenas::rozedor()),
            .ArenaZeziz = addArena("ArenaZeziz", arenas::zeziz()),
            .ArenaVrell = addArena("ArenaVrell", arenas::vrell()),
            .ArenaZize = addArena("ArenaZize", arenas::zize()),
            .ArenaHornet = addArena("ArenaHornet", arenas::zuvudo()),
            .ArenaStorm = addArena("ArenaStorm", arenas::storm()),
            .ArenaAirdrop1 = addArena("ArenaAirdrop1", arenas::airdrop1()),
            .ArenaAirdrop2 = addArena("ArenaAirdrop2", arenas::airdrop2()),
            .ArenaAirdrop3 = addArena("ArenaAirdrop3", arenas::airdrop3()),
            .RoadRend = road.surface,
            .RoadsideRendL = road.leftShoulder,
            .RoadsideRendR = road.rightShoulder,
            .GroundRend = ground,
            .greenroad = roadPicture::greenroad,
            .americanhighway = roadPicture::americanhighway,
            .dustyroad = roadPicture::dustyroad,
            .autobahn = roadPicture::autobahn,
            .offroad = roadPicture::offroad,
            .snowcovered = roadPicture::snowcovered,
            .desert = groundPicture(Ground::Desert),
            .sunnydesert = groundPicture(Ground::SunnyDesert),
            .grassrocks = groundPicture(Ground::GrassRocks),
            .snow = groundPicture(Ground::Snow),
        });
    preloadFoes();
    addOnFoot(arenaStart);
}

void buildJunkYard() {
    // Without an angle a road runs along y. With its middle at -6.2 and a length of 8.2 it reaches
    // from -10.3 to -2.1, so the hero's start at (0, -7) is on it.
    addRoad(roadPicture::dustyroad, {0, -6.2f}, 8.2f);
    addLocation(Ground::Desert, locations::junkYard());
}

void buildOutskirts() {
    // Turned by 90 degrees, the road crosses the place from side to side through the origin, which
    // is why its length is the ground's width. The hero starts 7 units south of its middle.
    addRoad(roadPicture::greenroad, {}, locations::groundSize.x, 90);
    addLocation(Ground::GrassRocks, locations::outskirts());
}

} // namespace scenes
