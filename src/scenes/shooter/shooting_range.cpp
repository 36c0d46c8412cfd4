/*
 * Builds the shooting range: a walled yard with three numbered lanes and a pen of zombies above
 * them. The yard is one Place value handed to buildPlace, while addLanes paints the lanes and puts
 * a spawner in each. The spawners make boards from target, which are Enemy objects, so shots,
 * bleeding and death run through the same code as for zombies. The lane constants and the
 * coordinates in grounds are separate numbers that have to agree.
 */
#include "scenes/shooter/shooting_range.h"

#include "engine/engine.h"
#include "profile/bilingual.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/items.h"
#include "scenes/shooter/on_foot.h"
#include "scenes/shooter/places/exit.h"
#include "scenes/shooter/places/place.h"
#include "shooter/enemies/enemy.h"
#include "shooter/enemies/spawner_point.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

using namespace engine;

namespace scenes {
namespace {

// Larger than the walled yard, which runs from -5 to 4.6 across and from -2.9 to 4.2 upwards.
constexpr Vec2 groundSize{14, 10};
// Just behind the firing line, level with the middle lane.
constexpr Vec2 heroStart{-1, -0.4f};
constexpr Vec2 exitPosition{-3.7f, 0.3f};
constexpr int endless = SpawnerPoint::endless;

/// The lanes run along +x from the firing line.
constexpr float firingLine = -0.55f;
constexpr float laneLength = 3.9f;
constexpr float laneWidth = 1.1f;
constexpr float topLane = 0.7f;

struct Lane {
    // Counted from firingLine, so 3.1 puts the board at x 2.55. It has to stay below laneLength to
    // stand on the painted lane.
    float targetDistance;
    float hitPoints;
};
/// The first is for rifles, and takes some killing. The nearer ones lie lower, clear of the touch pads.
constexpr auto lanes = std::to_array<Lane>({{3.1f, 200}, {1.8f, 70}, {1.05f, 30}});

constexpr Color paint = palette::text.withAlpha(0.6f);
constexpr Bilingual penSign{"ЖИВЫЕ МИШЕНИ", "LIVE TARGETS"};
// Centred under the gate of the pen, the gap in the planks between x -2.1 and -1.1.
constexpr Vec2 penSignPosition{-1.6f, 1.3f};

// The count is captured by value, because the recipe runs at each spawn, long after this call has
// returned.
Template splinters(int count) {
    return {"Splinters", [count](Object& burst) {
                // Matches the longest particle life below, so no splinter is cut off in flight.
                burst.setOrder(order::effects).destroyAfter(0.7f);
                burst.add<Particles>(ParticleStyle{.picture = "range/splinter",
                                                   .burst = count,
                                                   .life = {0.35f, 0.7f},
                                                   .size = {0.07f, 0.16f},
                                                   .speed = {0.8f, 3},
                                                   .drag = 5,
                                                   .spin = {-600, 600}});
            }};
}

/// An enemy of planks, too heavy to be knocked out of its lane.
Template target(float hitPoints) {
    return {"Range target", [hitPoints](Object& board) {
                board.setTag(tags::Enemy).setLayer(layers::enemies).setOrder(order::actors);
                // Enemy pushes this body when a shot lands. Fixed rotation keeps hits from
                // spinning the board, while Enemy still turns it by setting its angle.
                Body& body = board.add<Body>(Body::Settings{.mass = 5, .drag = 20, .fixedRotation = true});
                board.add<Collider>(Shape::circle(0.18f));
                // Clear is also what Enemy::HPcolor gives at full health, so the marker shows
                // nothing until the first damage.
                Sprite& health = board.addChild("Health").add<Sprite>("foes/health", Vec2{0.7f, 0}, colors::clear);
                board.add<Sprite>("range/target", Vec2{0.52f, 0});
                // Hidden until Enemy::bleed switches it on, which takes a Bleeding above 5.
                Object& smoulder = board.addChild("Smoulder").hide();
                smoulder.add<Particles>(effects::smoke(0.12f, effects::Place::Ground));
                // Zero Speed makes the walking force zero: the board turns to a hero it sees but
                // never walks. The bonus templates stay empty, since Enemy drops no loot in the
                // range scene.
                board.add<Enemy>(Enemy::Stats{hitPoints, 0, 0}, Enemy::Parts{.Body = body,
                                                                             .BleedMarker = smoulder,
                                                                             .HPMarker = health,
                                                                             .Blood1 = effects::dustPuff(),
                                                                             .Blood2 = effects::dustPuff(),
                                                                             .BloodParticle = splinters(3),
                                                                             .BloodDead = splinters(22)});
            }};
}

void paintLine(Object& markings, Vec2 centre, Vec2 size, Color color) {
    markings.addChild("Line", centre).add<Sprite>(Picture::solid(), size, color);
}

void paintWords(Object& markings, std::string words, Vec2 centre, float size, Color color) {
    markings.addChild("Words", centre).add<WorldText>(std::move(words), size).color = color;
}

void addLanes() {
    Object& markings = create("Markings").setOrder(order::decals - 2);
    // Lines are placed by their centre, hence half a lane length past the firing line: x 1.4.
    const auto paintEdge = [&markings](float y) {
        paintLine(markings, {firingLine + laneLength / 2, y}, {laneLength, 0.03f}, paint);
    };
    float y = topLane;
    paintEdge(y + laneWidth / 2);
    // The top edge is already painted, so each lane adds only its lower one: three lanes, four
    // edges, at 1.25, 0.15, -0.95 and -2.05.
    for (std::size_t n = 0; n < lanes.size(); ++n, y -= laneWidth) {
        paintEdge(y - laneWidth / 2);
        paintLine(markings, {firingLine, y}, {0.08f, laneWidth}, palette::hazard.withAlpha(0.85f));
        paintWords(markings, std::to_string(n + 1), {firingLine + 0.35f, y}, 0.5f, paint);

        Object& stand = create("Target stand", {firingLine + lanes[n].targetDistance, y});
        addScenery(stand, Prop::Pallet, {});
        // Both kinds are the same board, so the spawner's rare roll changes nothing here.
        auto& point = stand.add<SpawnerPoint>(target(lanes[n].hitPoints), target(lanes[n].hitPoints));
        point.spawn_time = 1.5f;
        point.limit = endless;
        // A full spawner stops its timer, so the 1.5 seconds start to run only when the board is
        // gone, however long it stood.
        point.maxAlive = 1;
    }
    paintLine(markings, penSignPosition, {1.6f, 0.28f}, palette::hazard.withAlpha(0.85f));
    paintWords(markings, penSign.text(), penSignPosition, 0.17f, palette::ink);
}

Place grounds() {
    using enum Prop;
    return {
        .surroundings = {{{-5, -2.9f}, {4.6f, 4.2f}}, {Tree, Boulder, Tree, Bush, Rock}},
        .patches = {{Surface::Dirt, {1.5f, -0.4f}, {4.4f, 3.6f}},
                    {Surface::Dirt, {0.6f, 3}, {6, 2}},
                    {Surface::Gravel, {-3.6f, 0.2f}, {2.2f, 1.8f}},
                    {Surface::Slabs, {-1.6f, -0.3f}, {2.2f, 3.6f}}},
        .walls = {{WallKind::Concrete, {{-5, -2.9f}, {4.6f, -2.9f}, {4.6f, 4.2f}, {-5, 4.2f}, {-5, -2.9f}}},
                  {WallKind::Sandbags, {{3.55f, -2.2f}, {3.55f, 1.4f}}},
                  // The pen, with its gate above the firing line.
                  {WallKind::Planks, {{-2.9f, 4.2f}, {-2.9f, 1.75f}, {-2.1f, 1.75f}}},
                  {WallKind::Planks, {{-1.1f, 1.75f}, {4.6f, 1.75f}}}},
        .props = {{Tent, {{-4.1f, -1.9f, 8}}},
                  {Watchtower, {{-4.2f, 3.4f}}},
                  {ArmyCrate, {{-3.1f, -2.4f, 5}, {-4.5f, 1.7f, 80}}},
                  {Barrel, {{-3.3f, 2.1f}, {4.1f, -2.4f}, {4.15f, 1.3f}}},
                  {Wreck, {{-0.8f, 3.75f, 4}}},
                  {Tyres, {{-2.4f, 3.7f}}},
                  {Cone, {{-0.55f, 1.35f}, {-0.55f, -2.15f}}},
                  {Crater, {{2.6f, -1.4f}}},
                  {Bones, {{0.4f, 2.8f, 30}, {2.6f, 2.4f, 140}}}},
        .scatter = {{Grass, 70, {-groundSize / 2, groundSize / 2}}, {Pebbles, 24, {{-0.3f, -2.6f}, {4.4f, 4}}}},
        .things = {{item(Item::AmmoCrate), {{-2.35f, -0.5f}, {-2.35f, -1}}},
                   {item(Item::MedicineCrate), {{-2.35f, -1.5f}}},
                   {item(Item::PistolAmmo), {{-1.7f, -1.75f}, {-1.7f, -1.3f}}},
                   {item(Item::HeavyAmmo), {{-1.2f, -1.75f}, {-1.2f, -1.3f}}}},
        .waves = {{{{-2.2f, 1.9f}, {-1, 2.3f}},
                   {{Foe::Zombie, {3.6f, 3.3f}, endless, 1.2f, 0, 5},
                    {Foe::Shambler, {2.2f, 2.4f}, endless, 1.5f, 0, 4}}}},
    };
}

} // namespace

void buildShootingRange() {
    addGround(Ground::GrassRocks, groundSize);
    buildPlace("Range", grounds());
    addLanes();
    spawn(shooterExit(), exitPosition);
    preloadFoes();
    preloadPictures("range");
    addOnFoot(heroStart);
}

} // namespace scenes
