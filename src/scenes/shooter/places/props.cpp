/*
 * Builds scenery from one table: a row per kind gives its picture, shadow, solid footprint and
 * traits, and each function here that takes a Prop reads its row through lookOf. addScenery makes
 * the object, picks a picture and a draw order, then lays contact shade, shadow and picture in
 * that order, with fire last. addProp calls it and adds a collider if the row has a footprint.
 * addWithShadow, makeSolid and naturalSize know nothing of the table, so walls and other scenery
 * can use them with their own pictures and outlines.
 */
#include "scenes/shooter/places/props.h"

#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

#include <fmt/format.h>

#include <array>

using namespace engine;

namespace scenes {
namespace {

// Bits, so that one row can carry several: a fire barrel is Low | Upright | Burning, which is 1 +
// 4 + 16 = 21.
enum Trait : unsigned {
    /// Seen and shot over.
    Low = 1,
    /// People pass under its edges.
    Overhead = 2,
    /// Its shading is painted in, so it is never turned.
    Upright = 4,
    /// It keeps off roads and paving.
    Wild = 8,
    Burning = 16,
};

struct Look {
    Prop prop;
    // The picture's name under props/, which also becomes the name of the object.
    const char* picture;
    /// With more than one, the pictures are numbered from 1.
    int looks = 1;
    /// How far its shadow falls.
    float height = 0;
    /// What is solid of it: a box, or a circle of diameter x when y is 0.
    Vec2 footprint;
    unsigned traits = 0;
    // Offset of the solid part from the object's origin, used for box footprints only. The crane
    // needs it, as its box lies 0.82 back along its x.
    Vec2 footprintCentre;
};

// Row n has to describe the prop whose value is n, since lookOf uses the value as an index. A new
// kind goes into the enum and into this table at the same place.
constexpr auto looks = std::to_array<Look>({
    {Prop::House, "house", 2, 0.17f, {2.3f, 1.7f}},
    {Prop::Cottage, "cottage", 2, 0.15f, {1.8f, 1.4f}},
    {Prop::Shed, "shed", 1, 0.12f, {1.1f, 0.9f}},
    {Prop::Barracks, "barracks", 1, 0.14f, {2.4f, 1.2f}},
    {Prop::Tent, "tent", 1, 0.07f, {1.14f, 0.82f}},
    {Prop::Watchtower, "watchtower", 1, 0.24f, {0.88f, 0.88f}},
    {Prop::Container, "container", 4, 0.12f, {1.9f, 0.78f}},
    {Prop::FuelTank, "fuel_tank", 1, 0.1f, {1.56f, 0.7f}},
    {Prop::Bus, "bus", 1, 0.11f, {2.38f, 0.74f}},
    {Prop::Truck, "truck", 1, 0.1f, {1.9f, 0.76f}},
    {Prop::Wreck, "wreck", 5, 0.05f, {1.36f, 0.6f}},
    {Prop::Van, "van", 1, 0.08f, {1.48f, 0.68f}},
    {Prop::CrushedCars, "crushed_cars", 4, 0.11f, {1.4f, 0.82f}},
    {Prop::ScrapHeap, "scrap_heap", 2, 0.07f, {1.5f, 0}, Upright},
    {Prop::Crane, "crane", 1, 0.16f, {1.36f, 1.22f}, Overhead, {-0.82f, 0}},
    {Prop::Plane, "plane", 1, 0.12f, {2.9f, 0.56f}},
    {Prop::Dumpster, "dumpster", 1, 0.06f, {0.72f, 0.48f}},
    {Prop::Barrier, "barrier", 1, 0.06f, {0.9f, 0.27f}},
    {Prop::FuelPump, "fuel_pump", 1, 0.05f, {0.6f, 0.38f}},
    {Prop::Crate, "crate", 1, 0.05f, {0.4f, 0.4f}},
    {Prop::ArmyCrate, "army_crate", 1, 0.04f, {0.58f, 0.34f}},
    {Prop::Barrel, "barrel", 3, 0.05f, {0.29f, 0}, Low | Upright},
    {Prop::FireBarrel, "fire_barrel", 1, 0.05f, {0.29f, 0}, Low | Upright | Burning},
    {Prop::Tyres, "tyres", 1, 0.04f, {0.58f, 0}, Low | Upright},
    {Prop::Haystack, "haystack", 1, 0.1f, {0.76f, 0}, Upright},
    {Prop::Well, "well", 1, 0.05f, {0.54f, 0}, Low},
    {Prop::Rock, "rock", 3, 0.05f, {0.5f, 0}, Low | Upright},
    {Prop::Boulder, "boulder", 3, 0.1f, {1, 0}, Upright},
    {Prop::SnowRock, "snow_rock", 2, 0.07f, {0.72f, 0}, Upright},
    {Prop::Tree, "tree", 3, 0.2f, {0.8f, 0}, Overhead | Upright | Wild},
    {Prop::Pine, "pine", 1, 0.18f, {0.7f, 0}, Overhead | Upright | Wild},
    {Prop::SnowPine, "snow_pine", 1, 0.18f, {0.7f, 0}, Overhead | Upright | Wild},
    {Prop::DeadTree, "dead_tree", 1, 0.1f, {0.18f, 0}, Overhead | Low | Wild},
    {Prop::Cactus, "cactus", 1, 0.07f, {0.28f, 0}, Low | Wild},
    {Prop::LampPost, "lamp_post", 1, 0.12f, {0.15f, 0}, Overhead | Low},
    {Prop::Bush, "bush", 2, 0.04f, {}, Upright | Wild},
    {Prop::DryBush, "dry_bush", 1, 0.025f, {}, Wild},
    {Prop::Grass, "grass", 2, 0, {}, Upright | Wild},
    {Prop::DryGrass, "dry_grass", 2, 0, {}, Upright | Wild},
    {Prop::Flowers, "flowers", 2, 0, {}, Upright | Wild},
    {Prop::Pebbles, "pebbles", 2, 0, {}, Upright},
    {Prop::Cracks, "cracks"},
    {Prop::Oil, "oil"},
    {Prop::Puddle, "puddle"},
    {Prop::Tracks, "tracks"},
    {Prop::Crater, "crater", 1, 0, {}, Upright},
    {Prop::Snowdrift, "snowdrift", 1, 0, {}, Upright | Wild},
    {Prop::Tyre, "tyre", 1, 0.015f, {}, Upright},
    {Prop::Pallet, "pallet", 1, 0.02f},
    {Prop::Planks, "planks", 1, 0.015f},
    {Prop::Scrap, "scrap", 1, 0.015f},
    {Prop::Papers, "papers"},
    {Prop::Bones, "bones", 1, 0.012f},
    {Prop::Cone, "cone", 1, 0.02f},
    {Prop::Campfire, "campfire", 1, 0, {}, Upright | Burning},
    {Prop::Parachute, "parachute"},
    {Prop::Helipad, "helipad"},
    {Prop::VegetableBed, "vegetable_bed"},
    {Prop::Burrow, "burrow", 1, 0, {}, Upright},
});

// Runs at compile time and compares each row with its own index, so a swapped, doubled or skipped
// kind stops the build.
constexpr bool listedInOrder() {
    for (std::size_t n = 0; n < looks.size(); ++n)
        if (looks[n].prop != static_cast<Prop>(n))
            return false;
    // Rows missing at the end would pass the loop, so the last one has to be the enum's last kind.
    // If a kind is added to the enum after Burrow, it must be named here instead.
    return looks.back().prop == Prop::Burrow;
}
static_assert(listedInOrder());

const Look& lookOf(Prop prop) {
    return looks[static_cast<std::size_t>(prop)];
}

Picture pictureAt(const Look& look, Vec2 position) {
    if (look.looks == 1)
        return fmt::format("props/{}", look.picture);
    // For a tree at (1, 2) this is 70 + 260 = 330, then 33, and 33 % 3 = 0 picks tree1. Without
    // abs, a position west or south of the origin could give a negative remainder and a number
    // below 1.
    const int pick = std::abs(roundToInt(position.x * 70 + position.y * 130)) / 10;
    return fmt::format("props/{}{}", look.picture, 1 + pick % look.looks);
}

// Overhead is tested first because a tree has a footprint too, and people must be drawn beneath
// its crown. Among things that are walked over, those with a shadow go 2 above the flat ones, so a
// bush covers grass.
int orderOf(const Look& look) {
    if (look.traits & Overhead)
        return order::actors + 50;
    if (!look.footprint.isZero())
        return order::props;
    return order::decals + (look.height > 0 ? 2 : 0);
}

/// The dusk that gathers around the foot of a solid thing.
void addContactShade(Object& prop, const Look& look) {
    constexpr float reach = 0.17f;
    // Round shade is 1.5 times the diameter, so a barrel of 0.29 gets 0.435. A box gets 0.17 more
    // on each side, so a crate of 0.4 gets 0.74. The footprint's offset is not applied: the crane
    // alone has one, and overhead props get no shade.
    const bool round = look.footprint.y == 0;
    const Vec2 size = round ? Vec2{1.5f, 1.5f} * look.footprint.x : look.footprint + Vec2{2 * reach, 2 * reach};
    auto& shade = prop.add<Sprite>(round ? "props/shadow_round" : "props/shadow_box", size);
    shade.color.a = 0.4f;
    shade.corner = round ? 0 : 1.5f * reach;
}

void addFire(Object& prop) {
    // A child's order counts from its parent's, so taking the prop's away leaves the fire at
    // order::effects. The prop must have its own order before this is called.
    Object& fire = prop.addChild("Fire").setOrder(order::effects - prop.order());
    fire.add<Sprite>("props/glow", Vec2{1.1f, 0}, Color::hex(0xff7a1c, 0.3f)).blend = Blend::Additive;
    fire.add<Particles>(effects::flames(0.2f, effects::Place::Ground));
}

} // namespace

Vec2 naturalSize(Picture picture) {
    return picture.pixels() / 200;
}

void addWithShadow(Object& object, Picture picture, Vec2 size, float height, float repeats) {
    if (height > 0) {
        // Shadows fall the same way all over a scene, so the object's own turn is taken out of the
        // offset. The angle is read just once: turn the object before the call, or its shadow
        // turns with it.
        const Vec2 fall = Vec2{0.8f * height, -height}.rotated(-object.angle());
        auto& shadow = object.add<Sprite>(picture, size, Color{0.02f, 0.03f, 0.08f, 0.3f});
        // The pivot is a fraction of the size, and moving it one way shifts the picture the other.
        // With a height of 0.1, no turn and a size of 2 by 1, the offset (0.08, -0.1) moves the
        // pivot by (-0.04, 0.1).
        shadow.pivot -= {fall.x / size.x, fall.y / size.y};
        shadow.textureScale.x = repeats;
    }
    object.add<Sprite>(picture, size).textureScale.x = repeats;
}

void makeSolid(Object& object, Shape outline, bool low) {
    object.setTag(tags::Wall).setLayer(low ? layers::obstacles : layers::walls);
    // Without friction, someone who walks into it at a slant slides along it instead of sticking.
    object.add<Collider>(std::move(outline)).setFriction(0);
}

bool keepsOffPaving(Prop prop) {
    return lookOf(prop).traits & Wild;
}

Object& addScenery(Object& parent, Prop prop, Vec2 position, float angle, float scale) {
    const Look& look = lookOf(prop);
    // An upright prop ignores the angle asked for. As addProp puts the collider on this same
    // object, the solid part stays unturned too.
    Object& object = parent.addChild(look.picture, position, look.traits & Upright ? 0 : angle);
    object.setLocalScale(scale).setOrder(orderOf(look));
    if (!look.footprint.isZero() && !(look.traits & Overhead))
        addContactShade(object, look);
    const Picture picture = pictureAt(look, position);
    addWithShadow(object, picture, naturalSize(picture), look.height);
    if (look.traits & Burning)
        addFire(object);
    return object;
}

Object& addProp(Object& parent, Prop prop, Vec2 position, float angle, float scale) {
    Object& object = addScenery(parent, prop, position, angle, scale);
    const Look& look = lookOf(prop);
    // A positive y means a box, and x alone a circle: a barrel's diameter of 0.29 becomes a radius
    // of 0.145. With both at 0, as for a bush, there is no collider.
    if (look.footprint.y > 0)
        makeSolid(object, Shape::bevelledBox(look.footprint, 0.08f, look.footprintCentre), look.traits & Low);
    else if (look.footprint.x > 0)
        makeSolid(object, Shape::circle(look.footprint.x / 2), look.traits & Low);
    return object;
}

} // namespace scenes
